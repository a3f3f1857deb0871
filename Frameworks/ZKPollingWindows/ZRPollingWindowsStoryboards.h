#pragma once

// Registers the storyboards of the polling side windows: "JoinInfoWindow", whose initial window
// controller shows the join information and whose window "JoinCodePopupWindow" is the join-code
// pop-up; "ResponsesWindow", whose initial window controller lists the participants' responses.
// "ChatWindow" and "ParticipantWindow" have no scenes yet.
void registerPollingWindowsStoryboards();
