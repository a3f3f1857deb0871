/*
 * Calls the registration function of each platform window in turn; the software update one is also
 * given the folder path that ZRGlobalPaths supplies.
 */
#include "ZRPlatformStoryboards.h"

#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

void registerPlatformStoryboards()
{
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(ZRGlobalPaths::softwareUpdatePath());
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
}
