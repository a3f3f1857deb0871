#pragma once

// Registers the storyboards of the polling side windows: "JoinInfoWindow", whose initial window
// controller shows the join information and whose window "JoinCodePopupWindow" is the join-code
// pop-up; "ResponsesWindow", whose initial window controller lists the participants' responses;
// "ParticipantWindow", whose initial window controller shows the participants and whose scene
// "ZRStartTeamsViewController" is the start-teams sheet; "ChatWindow", whose initial window
// controller shows the session's chat.
void registerPollingWindowsStoryboards();
