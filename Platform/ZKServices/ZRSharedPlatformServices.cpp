/*
 * Gathers the process-wide services into one struct of non-owning pointers, plus callbacks that
 * wrap global calls. A program's root can copy them into its own struct with fillShared(). The
 * callbacks capture nothing and look up what they need when they run, so naming a singleton inside
 * one does not create it here.
 */
#include "ZRSharedPlatformServices.h"

#include "AppKit/ZRURLOpening.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/SystemClock.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRFileSystem.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKMobileResponses/ZRMobileResponsesDisconnectHandler.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebService.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebService.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

ZRSharedPlatformServices ZRSharedPlatformServices::processWide()
{
    // Each is made on first use; touching them here fixes the order they are made in, and so
    // the reverse order they end in once main() has returned.
    ZRSharedPlatformServices platform;
    platform.logger = &ZRLogger::sharedLogger();
    platform.center = &NotificationCenter::defaultCenter();
    platform.settings = &ZRSettingsController::sharedInstance();
    // The struct holds only a raw pointer, so this static shared pointer keeps the file system
    // alive until static objects are destroyed.
    static const std::shared_ptr<ZRFileSystem> fileSystem = ZRFileSystem::sharedFileSystem();
    platform.fileSystem = fileSystem.get();
    platform.chartGenerator = &ZRChartGenerator::sharedGenerator();
    platform.analyticsReporter = &ZRAnalyticsReporter::sharedReporter();
    platform.crashReporter = &ZRCrashReporter::sharedReporter();
    platform.remotePollController = &ZRRemotePollController::sharedController();
    platform.simulatedPolling = &ZRSimulatedPolling::sharedInstance();
    platform.accountInfo = &ZRAccountInfo::sharedInfo();
    platform.gateway = &ZRGatewayAPIWebService::sharedInstance();
    platform.accountServer = &ZRAccountServerWebService::sharedInstance();
    platform.clock = &Clock::system();
    // Copied as text at this moment; the struct does not follow a later change of the path.
    platform.softwareUpdateFolder = ZRGlobalPaths::softwareUpdatePath();
    platform.setCurrentRegion = [](const QString& regionId) {
        // The default region is the only one known without the service.
        const ZRRegion& known = ZRServerURLs::defaultRegion();
        // An identifier other than the default region's, the empty one included if it differs,
        // sets no region rather than keeping the previous one.
        ZRServerURLs::setCurrentRegion(regionId == known.id ? std::optional<ZRRegion>(known) : std::nullopt);
    };
    // Asks the web service on every call, so the answer is current and not the one from start-up.
    platform.sessionRunning = [] { return ZRVelaWebService::sharedInstance().sessionRunning(); };
    // The leading :: is needed: inside this member function a plain openURL would name the
    // struct's own field instead of the global function.
    platform.openURL = [](const QUrl& url) { return ::openURL(url); };
    platform.handleLostConnection = [] { ZRMobileResponsesDisconnectHandler::sharedInstance().handleLostConnection(); };
    // Only asks the event loop to exit; control returns to the caller, and the services end later,
    // after main() has returned.
    platform.quit = [] { QCoreApplication::quit(); };
    return platform;
}
