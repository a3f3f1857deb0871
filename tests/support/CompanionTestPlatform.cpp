/*
 * Wires the companion's services to test doubles that live as members of one object. The
 * constructor prepares the temporary folder and points the settings and chart generators into it.
 * platform() then bundles pointers to the members with callbacks that read or change this object's
 * state. The proxy, session and lectern services are all built from such a bundle, so they share
 * the same settings, notification center and clock. Whatever is built from a bundle must not
 * outlive this object.
 */
#include "support/CompanionTestPlatform.h"

#include <QDir>
#include <QFile>

CompanionTestPlatform::CompanionTestPlatform()
{
    settings.setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    // The folder must exist before the add-in is written, because opening a QFile does not create
    // missing directories. The other folders handed out below are only paths here.
    QDir().mkpath(resourceFolder());
    QFile addIn(resourceFolder() + QStringLiteral("/VelamaxAddIn.ppam"));
    if (addIn.open(QIODevice::WriteOnly))
        addIn.write("add-in");
    chartGenerator.setChartImagesDirectory(folder.filePath(QStringLiteral("Charts")));
    hotSpotPlotGenerator.setImagesDirectory(folder.filePath(QStringLiteral("Plots")));
}

CompanionTestPlatform::~CompanionTestPlatform() = default;

QString CompanionTestPlatform::resourceFolder() const
{
    return folder.filePath(QStringLiteral("Resources"));
}

QString CompanionTestPlatform::portFolder() const
{
    return folder.filePath(QStringLiteral("port"));
}

QString CompanionTestPlatform::wordCloudFolder() const
{
    return folder.filePath(QStringLiteral("Charts/WordCloudImages"));
}

// Each call builds a new bundle, but its pointers lead to the same members, so state changed
// through one bundle shows in the others. The account info is the exception to member ownership:
// it is the process-wide one and outlasts this object.
CompanionServices::Platform CompanionTestPlatform::platform(ZRScriptRunnerProtocol* runner)
{
    CompanionServices::Platform platform;
    platform.logger = &logger;
    platform.center = &center;
    platform.settings = &settings;
    platform.runner = runner;
    platform.utility = &utility;
    platform.workspace = &workspace;
    platform.fileSystem = fileSystem.get();
    platform.chartGenerator = &chartGenerator;
    platform.hotSpotPlotGenerator = &hotSpotPlotGenerator;
    platform.wordCloudGenerator = &wordCloudGenerator;
    platform.analyticsReporter = &analytics;
    platform.crashReporter = &crashReporter;
    platform.remotePollController = &remotePoll;
    platform.simulatedPolling = &simulated;
    platform.webService = &webService;
    platform.mobileResponses = &mobileResponses;
    platform.avatars = &avatars;
    platform.imageDownloader = &imageDownloader;
    platform.clock = &clock;
    platform.messagePortFolder = portFolder();
    platform.resourceFolder = resourceFolder();
    platform.wordCloudFolder = wordCloudFolder();
    platform.applicationSupportFolder = folder.filePath(QStringLiteral("support"));
    platform.softwareUpdateFolder = folder.filePath(QStringLiteral("updates"));
    platform.sharedLibraryFolder = folder.filePath(QStringLiteral("Halcyra"));
    platform.screenCount = [] { return 1; };
    platform.setCurrentRegion = [](const QString&) {};
    platform.sessionRunning = [] { return false; };
    // Reads the member at each call, so a test can change signedIn after the services are made.
    platform.signedIn = [this] { return signedIn; };
    platform.hotSpotImagesFolder = folder.filePath(QStringLiteral("HotSpotImages"));
    platform.hotSpotImportImagesFolder = folder.filePath(QStringLiteral("HotSpotImportImages"));
    platform.avatarFolder = folder.filePath(QStringLiteral("Avatars"));
    platform.joinInfoFolder = folder.filePath(QStringLiteral("JoinInfoImages"));
    platform.quit = [this] { ++m_quitRequests; };
    // Each call makes a new display, so its texts and hides do not show up in the progress member.
    platform.makeProgressDisplay = [] { return std::make_unique<FakeProgressDisplay>(); };
    // The sign-in window signs into the process's account.
    platform.accountInfo = &ZRAccountInfo::sharedInfo();
    platform.gateway = &gateway;
    platform.accountServer = &accountServer;
    // An address refused for want of a browser is not recorded, so openedURLs() lists only those
    // that were opened.
    platform.openURL = [this](const QUrl& url) {
        if (!m_browserAvailable)
            return false;
        m_openedURLs << url;
        return true;
    };
    platform.handleLostConnection = [] {};
    platform.activateApplication = [] {};
    // The completion runs before the call returns, with no value until a test sets a chosen file.
    platform.chooseImageFile = [this](QWidget*, const QStringList&,
                                      const std::function<void(const std::optional<QString>&)>& completion) {
        completion(m_chosenImageFile);
    };
    return platform;
}

ZRPowerPointProxy::Services CompanionTestPlatform::proxyServices(ZRScriptRunnerProtocol& runner)
{
    ZRPowerPointProxy::Services services = CompanionServices::proxyServices(platform(&runner), progress);
    services.startSocketServer = [](int) { return true; };
    return services;
}

ZRPowerPointPollingSession::Services CompanionTestPlatform::sessionServices(ZRPowerPointProxy& proxy)
{
    // The runner is null here; only the proxy's services get the test's runner.
    return CompanionServices::sessionServices(platform(nullptr), proxy);
}

ZRLecternViewController::Services CompanionTestPlatform::lecternServices(ZRPowerPointProxy& proxy,
                                                                         ZRPowerPointPollingSession& session)
{
    return CompanionServices::lecternServices(platform(nullptr), proxy, session);
}

std::unique_ptr<ZRPowerPointMessenger> CompanionTestPlatform::makeMessenger()
{
    // Uses the same port folder as platform(), so both name the same place.
    return std::make_unique<ZRPowerPointMessenger>(portFolder(), center, settings, analytics, logger);
}
