/*
 * Gathers the services a presenter is made on. platform() fills a struct with the addresses of
 * this object's members and of process-wide singletons, and with callbacks that mostly record what
 * was asked or read values the test sets. The constructor and destructor reset shared account
 * state, and the destructor also clears the region, so that they do not leak into the next test.
 * This object must outlive whatever uses the struct, as the pointers and several callbacks refer
 * back to it.
 */
#include "support/PresenterTestPlatform.h"

#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRRegionsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QDir>

PresenterTestPlatform::PresenterTestPlatform()
{
    // The path comes first, so that the settings already point into the temporary folder when the
    // offline account is changed below.
    ZRSettingsController::sharedInstance().setSettingsFilePath(folder.filePath(QStringLiteral("config/Corvina.json")));
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    // An offline account an earlier test kept would sign this one's presenter in at its start.
    ZRSettingsController::sharedInstance().systemSettings().setOfflineAccount({});
    // Only the program folder is created here; dataFolder() just names a path.
    QDir().mkpath(programFolder());
}

PresenterTestPlatform::~PresenterTestPlatform()
{
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    ZRServerURLs::setCurrentRegion(std::nullopt);
}

QString PresenterTestPlatform::dataFolder() const
{
    return folder.filePath(QStringLiteral("data/Halcyra/Corvina"));
}

QString PresenterTestPlatform::programFolder() const
{
    return folder.filePath(QStringLiteral("bin"));
}

PresenterServices::Platform PresenterTestPlatform::platform()
{
    PresenterServices::Platform platform;
    platform.logger = &logger;
    platform.center = &NotificationCenter::defaultCenter();
    platform.settings = &ZRSettingsController::sharedInstance();
    // The shared pointer stays in the member, which keeps the file system alive while the platform
    // uses the bare pointer.
    platform.fileSystem = fileSystem.get();
    platform.chartGenerator = &chartGenerator;
    platform.analyticsReporter = &analytics;
    platform.crashReporter = &crashReporter;
    platform.remotePollController = &remotePoll;
    platform.simulatedPolling = &simulated;
    platform.accountInfo = &ZRAccountInfo::sharedInfo();
    platform.mobileResponses = &mobileResponses;
    platform.gateway = &gateway;
    platform.accountServer = &accountServer;
    platform.webService = &webService;
    platform.clock = &clock;
    platform.dataFolder = dataFolder();
    platform.softwareUpdateFolder = folder.filePath(QStringLiteral("update"));
    platform.programFolder = programFolder();
    platform.version = QStringLiteral("4.2.1");
    // Reads the member at each call, so a test can change the answer after platform() has
    // returned.
    platform.powerPointInstalled = [this] { return powerPointInstalled; };
    platform.setCurrentRegion = [](const QString& regionId) {
        const ZRRegion& known = ZRServerURLs::defaultRegion();
        // Only the default region's id is recognised; another id clears the current region.
        ZRServerURLs::setCurrentRegion(regionId == known.id ? std::optional<ZRRegion>(known) : std::nullopt);
    };
    platform.setupRegionsAndSignIn = [] {
        // Automatic sign-in is handed over as the callback of the region set-up, not called after
        // it, so it waits until that step calls back.
        ZRRegionsController::setupRegions([] { ZRSignInController::handleAutoSignIn({}); });
    };
    platform.sessionRunning = [this] { return webSessionRunning || webService.sessionRunning(); };
    platform.openURL = [this](const QUrl& url) {
        m_openedURLs << url;
        // True tells the caller that the address was opened, though it was only noted.
        return true;
    };
    platform.handleLostConnection = [] {};
    platform.hideApplication = [] {};
    platform.quit = [this] { ++m_quitRequests; };
    platform.screenshot = [this](QWidget* window) {
        // The window is noted even when the test has set no screenshot and the caller gets none.
        screenshotWindow = window;
        return screenshot;
    };
    return platform;
}
