/*
 * Registers the platform's storyboards first, then those of the polling side windows.
 */
#include "PresenterStoryboards.h"

#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKServices/ZRPlatformStoryboards.h"

void registerPresenterStoryboards()
{
    registerPlatformStoryboards();
    registerPollingWindowsStoryboards();
}
