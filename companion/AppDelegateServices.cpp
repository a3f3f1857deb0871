/*
 * Fills the delegate's services with the application's shared objects, so that a
 * default-constructed Services is ready for use. The objects held by pointer are fetched during
 * construction, while the functions look theirs up when the delegate calls them, which leaves the
 * polling session, messenger and proxy alone until the start-up reaches them. The folders are
 * fixed at construction too.
 */
#include "AppDelegate.h"

#include "NotificationCenter.h"
#include "ZRAnalyticsReporter.h"
#include "ZRCrashReporter.h"
#include "ZRGlobalPaths.h"
#include "ZRLogger.h"
#include "ZRPowerPointMessenger.h"
#include "ZRPowerPointPollingSession.h"
#include "ZRPowerPointProxy.h"
#include "ZRPowerPointUtility.h"
#include "ZRProgressDisplayController.h"
#include "ZRRemotePollAlertHandler.h"
#include "ZRRemotePollController.h"
#include "ZRServerURLs.h"
#include "ZRSettingsController.h"
#include "ZRVelaWebService.h"

#include <QCoreApplication>

// Has to run after the QCoreApplication object exists, because applicationDirPath depends on it.
AppDelegate::Services::Services()
    : logger(&ZRLogger::sharedLogger())
    , settings(&ZRSettingsController::sharedInstance())
    , powerPointUtility(&ZRPowerPointUtility::sharedUtility())
    , remotePollController(&ZRRemotePollController::sharedController())
    , remotePollDelegate(&ZRRemotePollAlertHandler::sharedInstance())
    , analyticsReporter(&ZRAnalyticsReporter::sharedReporter())
    , crashReporter(&ZRCrashReporter::sharedReporter())
    , center(&NotificationCenter::defaultCenter())
    , loadPollingSession([] { ZRPowerPointPollingSession::sharedSession().load(); })
    , startMessenger([] {
        // The progress controller is fetched once, when the messenger starts, and kept by
        // reference, so it must outlive the handler. Each call of the handler restarts the silence
        // time-out of the progress window.
        ZRPowerPointMessenger::sharedMessenger().setAddInHeardHandler(
            [&progress = ZRProgressDisplayController::sharedController()] { progress.addInHeardFrom(); });
    })
    , stopSocketServer([] { ZRPowerPointMessenger::sharedMessenger().socketServer().stopServer(); })
    , launchPowerPoint([] { return ZRPowerPointProxy::sharedProxy().launchPowerPoint(); })
    , setPresentationWindowBounds([](const QRectF& bounds) { ZRPowerPointProxy::sharedProxy().setPresentationWindowBounds(bounds); })
    , setCurrentRegion([](const QString& regionId) {
        // The default region is the only one known without the service.
        const ZRRegion& known = ZRServerURLs::defaultRegion();
        // Any identifier other than the default region's passes no region at all, rather than
        // falling back to the default one.
        ZRServerURLs::setCurrentRegion(regionId == known.id ? std::optional<ZRRegion>(known) : std::nullopt);
    })
    , sessionRunning([] { return ZRVelaWebService::sharedInstance().sessionRunning(); })
    , quit([] { QCoreApplication::quit(); })
    , applicationSupportFolder(ZRGlobalPaths::userApplicationSupportDirectory())
    , softwareUpdateFolder(ZRGlobalPaths::softwareUpdatePath())
    , resourceFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/Resources"))
    , sharedLibraryFolder(QStringLiteral("/tmp/Halcyra"))
{
}
