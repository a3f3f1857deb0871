/*
 * Matches a running application against the installed PowerPoint by bundle identifier and by
 * location, so a copy started from another folder does not count.
 */
#include "PowerPoint Setup/ZRRunningApplicationPowerPoint.h"

bool isCompatibleVersionOfPowerPoint(const ZRRunningApplication& application, const ZRPowerPointUtility& utility)
{
    const auto installed = utility.installedApplication();
    if (!installed || installed->bundleIdentifier.isEmpty())
        return false;
    return application.bundleIdentifier == installed->bundleIdentifier && application.bundleURL
        && *application.bundleURL == QUrl::fromLocalFile(installed->applicationPath);
}
