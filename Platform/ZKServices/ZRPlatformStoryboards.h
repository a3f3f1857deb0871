#pragma once

// Registers the storyboards of the platform's windows both programs show: settings, software
// update, sign-in and mobile responses. Before a program's composition root is made.
void registerPlatformStoryboards();
