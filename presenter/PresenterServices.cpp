#include "PresenterServices.h"

#include "AppKit/AlertWindowResponder.h"
#include "Charts/ZRChartScenes.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Charts/ZRSharedChartImageSource.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Data Objects/Questions/ZRQuestionGenerator.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "Freestand/ZRFreestandStoryboard.h"
#include "Launcher/QMXLauncher.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKDataObjects/ZRScreenshotGenerator.h"
#include "ZKMobileResponses/ZREndSessionPromptHandler.h"
#include "ZKPolling/ZRSimulatedMobileResponsesWebService.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRRegionsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "ZRMainStoryboard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

PresenterServices::Platform PresenterServices::processWide()
{
    // The shared services first, then the program's own, each made on first use: the order they
    // are made in here is the reverse of the one they end in once main() has returned.
    Platform platform;
    static_cast<ZRSharedPlatformServices&>(platform) = ZRSharedPlatformServices::processWide();
    platform.mobileResponses = &ZRSimulatedMobileResponsesWebService::sharedInstance();
    platform.webService = &ZRVelaWebService::sharedInstance();
    platform.dataFolder = ZRGlobalPaths::userApplicationSupportDirectory() + QStringLiteral("/Halcyra/Corvina");
    platform.programFolder = QCoreApplication::applicationDirPath();
    platform.version = fullVersion();
    platform.powerPointInstalled = [] { return ZRPowerPointUtility::sharedUtility().isPowerPointInstalled(); };
    platform.setupRegionsAndSignIn = [] {
        ZRRegionsController::setupRegions([] { ZRSignInController::handleAutoSignIn({}); });
    };
    platform.hideApplication = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    };
    platform.screenshot = [](QWidget* view) {
        return ZRScreenshotGenerator::sharedGenerator().screenshot(view ? view->windowHandle() : nullptr);
    };
    return platform;
}

PresenterServices::PresenterServices(Platform platform)
    : m_platform(std::move(platform))
    , m_alertWindow(std::make_unique<AlertWindowResponder>())
{
    ZRAlertHandler::setDefaultResponder(m_alertWindow.get());
    m_pollingSession = std::make_shared<ZRFreestandPollingSession>(*m_platform.center, *m_platform.simulatedPolling,
                                                                   *m_platform.clock, *m_platform.logger,
                                                                   *m_platform.settings, *m_platform.analyticsReporter);
    ZRFreestandPollingSession::setSharedSession(m_pollingSession.get());
    m_endSessionPrompt = std::make_unique<ZREndSessionPromptHandler>(*m_platform.center, *m_platform.webService);
    m_chartDrawing = std::make_unique<WorkerDispatchQueue>(QStringLiteral("chart drawing"), 2);
    ZRQuestionGenerator::Services generatorServices;
    generatorServices.logger = m_platform.logger;
    generatorServices.hotSpotImagesFolder = m_platform.dataFolder + QStringLiteral("/HotspotImages");
    generatorServices.generateAndUploadScreenshot =
        [logger = m_platform.logger](QWindow* view, ZRPollingSession::ScreenshotCompletion done) {
            ZRPollingSession::generateAndUploadScreenshot(view, std::move(done), *logger, Dispatch::global());
        };
    ZRQuestionGenerator::setServices(generatorServices);
    m_appDelegate = std::make_unique<AppDelegate>(appDelegateServices());
    registerMainStoryboard(dashboardServices(), marketingServices());
    registerFreestandStoryboard(freestandServices());
}

PresenterServices::~PresenterServices()
{
    m_appDelegate.reset();
    m_endSessionPrompt.reset();
    m_chartDrawing.reset();
    ZRQuestionGenerator::setServices(std::nullopt);
    ZRFreestandPollingSession::setSharedSession(nullptr);
    m_pollingSession.reset();
    ZRAlertHandler::setDefaultResponder(nullptr);
    m_alertWindow.reset();
}

AppDelegate::Services PresenterServices::appDelegateServices()
{
    AppDelegate::Services services;
    services.logger = m_platform.logger;
    services.settings = m_platform.settings;
    services.analyticsReporter = m_platform.analyticsReporter;
    services.chartGenerator = m_platform.chartGenerator;
    services.fileSystem = m_platform.fileSystem;
    services.remotePollController = m_platform.remotePollController;
    services.center = m_platform.center;
    services.setCurrentRegion = m_platform.setCurrentRegion;
    services.setupRegionsAndSignIn = m_platform.setupRegionsAndSignIn;
    services.quit = m_platform.quit;
    services.dataFolder = m_platform.dataFolder;
    return services;
}

ZRDashboardViewController::Services PresenterServices::dashboardServices()
{
    ZRDashboardViewController::Services services;
    services.logger = m_platform.logger;
    services.center = m_platform.center;
    services.settings = m_platform.settings;
    services.accountInfo = m_platform.accountInfo;
    services.remotePollController = m_platform.remotePollController;
    services.analyticsReporter = m_platform.analyticsReporter;
    services.crashReporter = m_platform.crashReporter;
    services.mobileResponses = m_platform.mobileResponses;
    services.gateway = m_platform.gateway;
    services.accountServer = m_platform.accountServer;
    services.pollingSession = m_pollingSession.get();
    services.appDelegate = m_appDelegate.get();
    services.powerPointInstalled = m_platform.powerPointInstalled;
    services.sessionRunning = m_platform.sessionRunning;
    services.openURL = m_platform.openURL;
    services.makeLauncher = [this] { return makeLauncher(); };
    services.handleLostConnection = m_platform.handleLostConnection;
    services.feedbackPageAddress =
        m_platform.settings->value(kFeedbackPageGroup, kFeedbackPageKey, kDefaultFeedbackPageAddress).toString();
    services.softwareUpdateFolder = m_platform.softwareUpdateFolder;
    services.version = m_platform.version;
    return services;
}

ZRMarketingViewController::Services PresenterServices::marketingServices()
{
    ZRMarketingViewController::Services services;
    services.center = m_platform.center;
    services.accountInfo = m_platform.accountInfo;
    services.contentAddress = [] {
        const std::optional<ZRRegion> region = ZRServerURLs::currentRegion();
        return region ? region->cdnContentUrl : QString();
    };
    services.openURL = m_platform.openURL;
    services.version = m_platform.version;
    return services;
}

ZRFreestandViewController::Services PresenterServices::freestandServices()
{
    ZRFreestandViewController::Services services;
    services.logger = m_platform.logger;
    services.center = m_platform.center;
    services.settings = m_platform.settings;
    services.session = m_pollingSession;
    services.simulatedPolling = m_platform.simulatedPolling;
    services.analyticsReporter = m_platform.analyticsReporter;
    services.remotePollController = m_platform.remotePollController;
    services.mobileResponses = m_platform.mobileResponses;
    services.feedbackPageAddress =
        m_platform.settings->value(kFeedbackPageGroup, kFeedbackPageKey, kDefaultFeedbackPageAddress).toString();
    services.openURL = m_platform.openURL;
    services.sessionRunning = m_platform.sessionRunning;
    services.screenshot = m_platform.screenshot;
    ZRChartViewController::Services chart;
    chart.pollingSession = m_pollingSession.get();
    chart.center = m_platform.center;
    chart.settings = m_platform.settings;
    chart.analytics = m_platform.analyticsReporter;
    chart.imageSource = std::make_shared<ZRSharedChartImageSource>(
        *m_platform.chartGenerator, ZRWordCloudGenerator::sharedGenerator(), ZRHotSpotPlotGenerator::sharedGenerator());
    chart.background = m_chartDrawing.get();
    chart.sessionRunning = m_platform.sessionRunning;
    chart.mobileResponses = m_platform.mobileResponses;
    chart.gateway = m_platform.gateway;
    chart.logger = m_platform.logger;
    services.makeContentContainer = [chart] { return ZRChartScenes::makeContentContainer(chart); };
    return services;
}

std::unique_ptr<QMXLauncher> PresenterServices::makeLauncher()
{
    QMXLauncher::Services services;
    services.logger = m_platform.logger;
    services.remotePollController = m_platform.remotePollController;
    services.hideApplication = m_platform.hideApplication;
    AppDelegate* delegate = m_appDelegate.get();
    services.terminateApplication = [delegate] { delegate->terminate(); };
    return std::make_unique<QMXLauncher>(m_platform.programFolder, std::move(services));
}
