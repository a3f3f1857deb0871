#include "PresenterStoryboards.h"

#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

void registerPresenterStoryboards()
{
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(ZRGlobalPaths::softwareUpdatePath());
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
    registerPollingWindowsStoryboards();
}
