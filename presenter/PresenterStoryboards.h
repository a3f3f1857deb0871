#pragma once

// Registers the storyboards of the frameworks the presenter shows: settings, software update,
// sign-in, mobile responses and the polling side windows. Before the composition root is made.
void registerPresenterStoryboards();
