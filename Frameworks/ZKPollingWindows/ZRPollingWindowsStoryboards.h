#pragma once

// Registers the storyboards of the polling side windows: "JoinInfoWindow", whose initial window
// controller shows the join information and whose window "JoinCodePopupWindow" is the join-code
// pop-up; "ParticipantWindow", whose initial window controller shows the participants and whose
// scene "ZRStartTeamsViewController" is the start-teams sheet. "ResponsesWindow" and "ChatWindow"
// have no scenes yet.
void registerPollingWindowsStoryboards();
