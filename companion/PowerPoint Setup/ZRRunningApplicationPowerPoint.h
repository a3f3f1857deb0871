#pragma once

#include "AppKit/ZRRunningApplication.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"

// True when the running application is the installed PowerPoint that the companion drives:
// the same non-empty bundle identifier and the same application bundle. No version is compared.
bool isCompatibleVersionOfPowerPoint(const ZRRunningApplication& application,
                                     const ZRPowerPointUtility& utility = ZRPowerPointUtility::sharedUtility());
