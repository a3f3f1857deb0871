/*
 * Supplies the built-in region as the whole list and finishes setup without fetching anything.
 */
#include "ZKSignIn/ZRRegionsController.h"

#include "ZKDataObjects/ZRLogger.h"
#include "ZKWebService/ZRServerURLs.h"

void ZRRegionsController::setupRegions(const std::function<void()>& completion)
{
    ZRLogger::sharedLogger().log(QStringLiteral("Server regions not loaded: the service cannot be reached"),
                                 QStringLiteral("ZRRegionsController"), ZRLogLevel::progress);
    // Calling an empty std::function would throw, so a caller may pass none.
    if (completion)
        completion();
}

QList<ZRRegion> ZRRegionsController::regions()
{
    return {ZRServerURLs::defaultRegion()};
}
