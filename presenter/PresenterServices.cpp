/*
 * Wires the presenter together. processWide() collects the long-lived services into a Platform;
 * the constructor builds the objects that live for the run on top of it, and the four *Services()
 * methods copy platform fields and pointers to those objects into the bundles that the delegate
 * and the storyboards receive. Many of these pointers are bare, so the order of construction
 * matters: a bundle can only be filled once the objects it points to exist. The destructor also
 * takes back the process-wide registrations made by the constructor.
 */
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
    // Assigns only the inherited part; the fields that Platform adds are filled one by one below.
    static_cast<ZRSharedPlatformServices&>(platform) = ZRSharedPlatformServices::processWide();
    platform.mobileResponses = &ZRSimulatedMobileResponsesWebService::sharedInstance();
    platform.webService = &ZRVelaWebService::sharedInstance();
    platform.dataFolder = ZRGlobalPaths::userApplicationSupportDirectory() + QStringLiteral("/Halcyra/Corvina");
    platform.programFolder = QCoreApplication::applicationDirPath();
    platform.version = fullVersion();
    // Asks at each call, so the answer is not fixed at start-up.
    platform.powerPointInstalled = [] { return ZRPowerPointUtility::sharedUtility().isPowerPointInstalled(); };
    // Sign-in is passed as the callback of the region set-up, so it starts when setupRegions()
    // calls back and not alongside it.
    platform.setupRegionsAndSignIn = [] {
        ZRRegionsController::setupRegions([] { ZRSignInController::handleAutoSignIn({}); });
    };
    platform.hideApplication = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    };
    // windowHandle() is null for a widget without a native window of its own, so the generator
    // gets null in that case as well as for a null view.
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
    // Registers a bare pointer; m_pollingSession keeps the object alive, and the destructor clears
    // the registration before releasing it.
    ZRFreestandPollingSession::setSharedSession(m_pollingSession.get());
    m_endSessionPrompt = std::make_unique<ZREndSessionPromptHandler>(*m_platform.center, *m_platform.webService);
    m_chartDrawing = std::make_unique<WorkerDispatchQueue>(QStringLiteral("chart drawing"), 2);
    ZRQuestionGenerator::Services generatorServices;
    m_platform.fillShared(generatorServices);
    generatorServices.hotSpotImagesFolder = m_platform.dataFolder + QStringLiteral("/HotspotImages");
    // Captures the logger pointer and not this, because the function is stored in the question
    // generator's process-wide services.
    generatorServices.generateAndUploadScreenshot =
        [logger = m_platform.logger](QWindow* view, ZRPollingSession::ScreenshotCompletion done) {
            ZRPollingSession::generateAndUploadScreenshot(view, std::move(done), *logger, Dispatch::global());
        };
    ZRQuestionGenerator::setServices(generatorServices);
    // Must come after the session and before the storyboards: dashboardServices() takes the
    // delegate's address, and freestandServices() those of the session and the chart queue.
    m_appDelegate = std::make_unique<AppDelegate>(appDelegateServices());
    registerMainStoryboard(dashboardServices(), marketingServices());
    registerFreestandStoryboard(freestandServices());
}

PresenterServices::~PresenterServices()
{
    // The delegate goes first, while the objects made before it still exist. Each process-wide
    // registration is cleared before its object is released, so the session and the alert
    // responder are not left registered as dangling pointers.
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
    m_platform.fillShared(services);
    services.setupRegionsAndSignIn = m_platform.setupRegionsAndSignIn;
    services.dataFolder = m_platform.dataFolder;
    return services;
}

ZRDashboardViewController::Services PresenterServices::dashboardServices()
{
    ZRDashboardViewController::Services services;
    m_platform.fillShared(services);
    services.pollingSession = m_pollingSession.get();
    services.appDelegate = m_appDelegate.get();
    services.mobileResponses = m_platform.mobileResponses;
    services.powerPointInstalled = m_platform.powerPointInstalled;
    // The launcher is made on demand through this object, which must therefore still exist
    // whenever the dashboard calls the function.
    services.makeLauncher = [this] { return makeLauncher(); };
    // The setting is read once, when the bundle is filled; a later change does not reach this
    // copy.
    services.feedbackPageAddress =
        m_platform.settings->value(kFeedbackPageGroup, kFeedbackPageKey, kDefaultFeedbackPageAddress).toString();
    services.version = m_platform.version;
    return services;
}

ZRMarketingViewController::Services PresenterServices::marketingServices()
{
    ZRMarketingViewController::Services services;
    m_platform.fillShared(services);
    // The region is looked up at each page load, since it may not be known yet when the bundle is
    // filled. Without one the address is empty, marketingPageAddress() yields none and the
    // fallback page is shown.
    services.contentAddress = [] {
        const std::optional<ZRRegion> region = ZRServerURLs::currentRegion();
        return region ? region->cdnContentUrl : QString();
    };
    services.version = m_platform.version;
    return services;
}

ZRFreestandViewController::Services PresenterServices::freestandServices()
{
    ZRFreestandViewController::Services services;
    m_platform.fillShared(services);
    services.session = m_pollingSession;
    services.mobileResponses = m_platform.mobileResponses;
    services.screenshot = m_platform.screenshot;
    services.feedbackPageAddress =
        m_platform.settings->value(kFeedbackPageGroup, kFeedbackPageKey, kDefaultFeedbackPageAddress).toString();
    ZRChartViewController::Services chart;
    m_platform.fillShared(chart);
    chart.pollingSession = m_pollingSession.get();
    chart.analytics = m_platform.analyticsReporter;
    // Made once here and shared: the factory below copies the bundle, so every content container
    // it makes draws from the same image source.
    chart.imageSource = std::make_shared<ZRSharedChartImageSource>(
        *m_platform.chartGenerator, ZRWordCloudGenerator::sharedGenerator(), ZRHotSpotPlotGenerator::sharedGenerator());
    chart.background = m_chartDrawing.get();
    chart.mobileResponses = m_platform.mobileResponses;
    // The bundle is captured by value because the local variable is gone by the time the factory
    // runs.
    services.makeContentContainer = [chart] { return ZRChartScenes::makeContentContainer(chart); };
    return services;
}

// Each call gives the caller a new launcher with a running state of its own. The companion is
// looked for in the presenter's own program folder. The terminate function holds a bare pointer to
// the delegate, so it may only run while the delegate exists.
std::unique_ptr<QMXLauncher> PresenterServices::makeLauncher()
{
    QMXLauncher::Services services;
    m_platform.fillShared(services);
    services.hideApplication = m_platform.hideApplication;
    AppDelegate* delegate = m_appDelegate.get();
    services.terminateApplication = [delegate] { delegate->terminate(); };
    return std::make_unique<QMXLauncher>(m_platform.programFolder, std::move(services));
}
