/*
 * Builds the companion's object graph and hands each part the services it needs. processWide()
 * gathers the shared services and folders into a Platform; the constructor turns that into a
 * progress window, a proxy, a polling session and an application delegate, each step using what
 * the one before it made. The smaller service builders copy platform fields by name and then set
 * what differs. A process-wide pointer to the finished root lets the shared accessors and the
 * toolbar factory find it, and is cleared early in the destructor. The messenger is made only when
 * first asked for, and stop() has to run before the objects it calls into are destroyed.
 */
#include "CompanionServices.h"

#include "Alerts/ZRProgressDisplayController.h"
#include "AppKit/AlertWindowResponder.h"
#include "AppKit/OpenPanel.h"
#include "AppKit/ZRWorkspace.h"
#include "AppleScript/ZRScriptRunner.h"
#include "Data Objects/Tessaron Conversion/ZRWebAddinBetaConverter.h"
#include "Foundation/MessagePort.h"
#include "Foundation/NotificationCenter.h"
#include "Helper/ZRBundleImages.h"
#include "Lectern/ZRLecternStoryboard.h"
#include "Other Window Controllers/ZRAddResultSlideWindowController.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "RemotePoll/ZRRemotePollAlertHandler.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRImageDownloader.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "ZRMainStoryboard.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// Does not own the root. It is set as the constructor's last step and cleared before the
// destructor ends the first service, so a non-null value means that the constructor's services
// exist.
std::atomic<CompanionServices*> currentRoot = nullptr;

// The screen list belongs to QGuiApplication, so the cast first checks that the running
// application is one. With two monitors attached this returns 2; under a plain QCoreApplication,
// or with no application object, the cast gives null and the answer is 1.
int attachedScreenCount()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? static_cast<int>(QGuiApplication::screens().size())
        : 1;
}

} // namespace

CompanionServices::Platform CompanionServices::processWide()
{
    // The shared services first, then the program's own, each made on first use: the order they
    // are made in here is the reverse of the one they end in once main() has returned.
    Platform platform;
    // Assigns only the base-class part of the platform. The fields declared in Platform itself are
    // untouched by this and are filled one by one below.
    static_cast<ZRSharedPlatformServices&>(platform) = ZRSharedPlatformServices::processWide();
    platform.runner = &ZRScriptRunner::sharedRunner();
    platform.utility = &ZRPowerPointUtility::sharedUtility();
    platform.workspace = &ZRWorkspace::sharedWorkspace();
    platform.hotSpotPlotGenerator = &ZRHotSpotPlotGenerator::sharedGenerator();
    platform.wordCloudGenerator = &ZRWordCloudGenerator::sharedGenerator();
    platform.webService = &ZRVelaWebService::sharedInstance();
    platform.mobileResponses = &ZRMobileResponsesWebService::sharedInstance();
    platform.avatars = &ZRAvatarService::sharedInstance();
    platform.imageDownloader = &ZRImageDownloader::sharedInstance();
    platform.messagePortFolder = MessagePort::defaultFolder();
    // Built from the folder of the executable, so the application object has to exist before
    // processWide() is called. An executable in /opt/app gives /opt/app/Resources.
    platform.resourceFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/Resources");
    platform.wordCloudFolder = ZRGlobalPaths::powerPoint2016ChartsDirectory() + QStringLiteral("/WordCloudImages");
    platform.applicationSupportFolder = ZRGlobalPaths::userApplicationSupportDirectory();
    platform.sharedLibraryFolder = QStringLiteral("/tmp/Halcyra");
    // Stores the function, not its result: a screen attached later is counted at the next call.
    platform.screenCount = attachedScreenCount;
    // Asked anew at each call, so a sign-in or sign-out after start-up is seen.
    platform.signedIn = [] { return ZRAccountInfo::sharedInfo().userAccount() != nullptr; };
    platform.hotSpotImagesFolder = ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory();
    platform.hotSpotImportImagesFolder = ZRGlobalPaths::powerPoint2016HotSpotImportImagesDirectory();
    platform.avatarFolder = ZRGlobalPaths::powerPoint2016AvatarDirectory();
    platform.joinInfoFolder = ZRGlobalPaths::powerPoint2016JoinInfoImportImagesDirectory();
    // The logger pointer is copied into the closure because platform is a local variable; a
    // reference to it would dangle once this function returns.
    platform.makeProgressDisplay = [logger = platform.logger] {
        return std::make_unique<ZRProgressDisplayController>(*logger);
    };
    platform.activateApplication = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                window->raise();
                window->activateWindow();
            }
        }
    };
    platform.chooseImageFile = [](QWidget* parent, const QStringList& fileTypes,
                                  const std::function<void(const std::optional<QString>&)>& completion) {
        // Turns bare extensions into one filter. The types png and jpg become the patterns *.png
        // and *.jpg, which give "Images (*.png *.jpg)".
        QStringList patterns;
        for (const QString& type : fileTypes)
            patterns << QStringLiteral("*.") + type;
        // The patterns are inserted after translation, so the lookup key stays constant and a
        // translated text has to keep the %1.
        const QString filter = QCoreApplication::translate("CompanionServices", "Images (%1)", "open panel filter")
                                   .arg(patterns.join(u' '));
        OpenPanel::beginSheetModal(parent, filter, completion);
    };
    return platform;
}

CompanionServices::CompanionServices(Platform platform)
    : m_platform(std::move(platform))
    , m_alertWindow(std::make_unique<AlertWindowResponder>())
{
    // Registers a raw pointer, which is why the destructor clears the default responder before it
    // frees the window.
    ZRAlertHandler::setDefaultResponder(m_alertWindow.get());
    // The proxy, the beta converters, the toolbar and the messenger's handler all use this object
    // by reference or raw pointer, so it has to outlive them.
    m_progressDisplay = m_platform.makeProgressDisplay();
    ZRPowerPointProxy::Services services = proxyServices(m_platform, *m_progressDisplay);
    // Calls messenger() when a start is requested, not here, so a request that comes before the
    // delegate's own start makes the messenger.
    services.startSocketServer = [this](int port) { return messenger().socketServer().startServer(port); };
    // Beta presentations become questions of the root's session.
    services.makeBetaConverter = [this]() -> std::unique_ptr<ZRWebAddinBetaConverterProtocol> {
        // m_proxy and m_session are still empty when this closure is made. They are dereferenced
        // only when a converter is requested, so none may be requested before both are set below.
        return std::make_unique<ZRWebAddinBetaConverter>(*m_proxy, *m_progressDisplay, *m_session, *m_platform.center);
    };
    // Shared ownership lets the task pane closures hold the proxy weakly and notice when it is
    // gone.
    m_proxy = std::make_shared<ZRPowerPointProxy>(std::move(services));
    // Needs the finished proxy, since the session's services keep a plain pointer to it.
    m_session = std::make_unique<ZRPowerPointPollingSession>(sessionServices(m_platform, *m_proxy),
                                                             *m_platform.simulatedPolling, *m_platform.clock);
    // The empty deleter leaves m_session as the sole owner. A copy of this pointer does not keep
    // the session alive, so its holders have to be gone before m_session is reset.
    m_sharedSession = std::shared_ptr<ZRPowerPointPollingSession>(m_session.get(), [](ZRPowerPointPollingSession*) {});
    m_remotePollAlerts = std::make_unique<ZRRemotePollAlertHandler>(*m_platform.remotePollController);
    // The storyboard's factory outlives the root: without a root it makes an empty window.
    registerMainStoryboard(
        taskPaneServices(m_proxy), taskPaneHostServices(), []() -> std::unique_ptr<ZRToolbarViewController> {
            CompanionServices* root = currentRoot.load();
            return root ? std::make_unique<ZRToolbarViewController>(root->toolbarServices()) : nullptr;
        });
    registerPollingWindowsStoryboards();
    // This factory captures the root itself, unlike the toolbar's, so the destructor has to
    // replace it while the root is still whole.
    registerLecternStoryboard([this]() -> std::optional<ZRLecternViewController::Services> {
        return lecternServices(m_platform, *m_proxy, *m_session);
    });
    // Comes after the clicker alerts because appDelegateServices() copies their raw pointer; made
    // earlier, the delegate would get null.
    m_appDelegate = std::make_unique<AppDelegate>(appDelegateServices());
    // Published last, so a shared accessor called while the constructor is still running aborts
    // instead of returning a half-made root.
    currentRoot = this;
}

CompanionServices::~CompanionServices()
{
    // Runs first because it calls into both the delegate and the messenger, which are destroyed
    // below.
    stop();
    // From here on the toolbar factory returns no controller and the shared accessors abort, so
    // the destructors below cannot use them.
    currentRoot = nullptr;
    // A strip made later would have no services.
    registerLecternStoryboard({});
    m_messenger.reset();
    m_appDelegate.reset();
    // The controller belongs to the platform and outlives the root, so it must not keep a delegate
    // that is destroyed on the next line.
    m_platform.remotePollController->setDelegate(nullptr);
    m_remotePollAlerts.reset();
    m_sharedSession.reset();
    m_session.reset();
    m_proxy.reset();
    m_progressDisplay.reset();
    ZRAlertHandler::setDefaultResponder(nullptr);
    m_alertWindow.reset();
}

CompanionServices& CompanionServices::current()
{
    // Loaded once, so the null check and the returned reference concern the same root.
    CompanionServices* root = currentRoot.load();
    if (!root) {
        std::fputs("The companion's services were used before they were made\n", stderr);
        std::abort();
    }
    return *root;
}

// fill() matches fields by name; the progress window is not a platform field, so it is passed in
// and set separately. Static, so it can be used without a root.
ZRPowerPointProxy::Services CompanionServices::proxyServices(const Platform& platform,
                                                             ZRProgressDisplayProtocol& progressDisplay)
{
    ZRPowerPointProxy::Services services;
    platform.fill(services);
    services.progressDisplay = &progressDisplay;
    return services;
}

ZRPowerPointPollingSession::Services CompanionServices::sessionServices(const Platform& platform,
                                                                        ZRPowerPointProxy& proxy)
{
    ZRPowerPointPollingSession::Services services;
    platform.fill(services);
    services.proxy = &proxy;
    return services;
}

ZRSelectedQuestions::Services CompanionServices::selectedQuestionsServices()
{
    ZRSelectedQuestions::Services services;
    services.powerPointProxy = m_proxy.get();
    services.session = m_session.get();
    m_platform.fillShared(services);
    services.bundleImage = ZRBundleImages::image;
    services.joinInfoImagesFolder = ZRGlobalPaths::powerPoint2016JoinInfoImportImagesDirectory();
    services.avatarFolder = ZRGlobalPaths::powerPoint2016AvatarDirectory();
    // Filled by position, so the values have to follow the order of the struct's fields. The
    // factory below copies it, because it runs after this function has returned.
    const ZRAddResultSlideWindowController::Services windowServices{m_proxy.get(), m_session.get(), m_platform.settings,
                                                                    m_platform.center, m_platform.logger};
    services.makeAddResultSlideWindow = [windowServices]() -> std::unique_ptr<ZRAddResultSlideWindowProtocol> {
        return std::make_unique<ZRAddResultSlideWindowController>(windowServices);
    };
    return services;
}

ZRTaskPaneViewController::Services CompanionServices::taskPaneHostServices()
{
    ZRTaskPaneViewController::Services services;
    services.center = m_platform.center;
    // The window and its host go with the application delegate, before the session.
    services.questionForGUID = [session = m_session.get()](const QString& guid) { return session->question(guid); };
    // The services are built once, here, so the proxy and the session must already exist. Each
    // call then makes a separate model from that same set.
    services.makeSelectedQuestions = [model = selectedQuestionsServices()] {
        return std::make_shared<ZRSelectedQuestions>(model);
    };
    // The lock keeps the proxy alive while the macro runs. With the proxy gone the result is
    // false, as for a macro that did not run.
    services.runScript = [proxy = std::weak_ptr<ZRPowerPointProxy>(m_proxy)](const ZRPowerPointMacro& macro) {
        const auto held = proxy.lock();
        return held && held->runScript(macro);
    };
    // Copies runScript as it stands, so this has to follow the assignment above.
    services.optionsPane = {m_platform.center, m_platform.settings, services.runScript};
    return services;
}

// The result is filled by position: first the check for event support, then the macro runner. The
// window goes through runOrHoldScript(), whereas the pane's host calls runScript().
ZRTaskPaneWindowController::Services CompanionServices::taskPaneServices(const std::weak_ptr<ZRPowerPointProxy>& proxy)
{
    // The storyboard's factory outlives the root: the window asks a proxy that is gone nothing.
    return {[proxy] {
                const auto held = proxy.lock();
                return held && held->eventsSupported();
            },
            [proxy](const ZRPowerPointMacro& macro) {
                const auto held = proxy.lock();
                return held && held->runOrHoldScript(macro);
            }};
}

ZRToolbarViewController::Services CompanionServices::toolbarServices()
{
    ZRToolbarViewController::Services services;
    m_platform.fill(services);
    services.proxy = m_proxy.get();
    services.pollingSession = m_sharedSession;
    services.progressDisplay = m_progressDisplay.get();
    // An image that is not found becomes a null QImage, so the toolbar gets a value in either
    // case.
    services.applicationImage = [](const QString& name) { return ZRBundleImages::image(name).value_or(QImage()); };
    // These two fields have other names than their platform counterparts, so fill() does not reach
    // them.
    services.joinImagesFolder = m_platform.joinInfoFolder;
    services.hotSpotImportFolder = m_platform.hotSpotImportImagesFolder;
    return services;
}

ZRLecternViewController::Services CompanionServices::lecternServices(const Platform& platform, ZRPowerPointProxy& proxy,
                                                                     ZRPowerPointPollingSession& session)
{
    ZRLecternViewController::Services services;
    platform.fill(services);
    services.session = &session;
    services.proxy = &proxy;
    // Named differently from the platform's analyticsReporter and remotePollController, hence set
    // by hand.
    services.analytics = platform.analyticsReporter;
    services.remotePoll = platform.remotePollController;
    return services;
}

// The closures capture the root and look up its members when called, so they stay valid only as
// long as the root; the delegate that holds them is destroyed before the proxy and the session.
AppDelegate::Services CompanionServices::appDelegateServices()
{
    AppDelegate::Services services;
    m_platform.fill(services);
    services.powerPointUtility = m_platform.utility;
    services.remotePollDelegate = m_remotePollAlerts.get();
    services.loadPollingSession = [this] { m_session->load(); };
    services.startMessenger = [this] { messenger(); };
    // stop() calls the delegate's endStartUp(), so a delegate that runs this is called back before
    // it returns.
    services.stopMessenger = [this] { stop(); };
    services.launchPowerPoint = [this] { return m_proxy->launchPowerPoint(); };
    services.holdScripts = [this] { m_proxy->holdScripts(); };
    services.releaseHeldScripts = [this] { m_proxy->releaseHeldScripts(); };
    services.setPresentationWindowBounds = [this](const QRectF& bounds) {
        m_proxy->setPresentationWindowBounds(bounds);
    };
    return services;
}

ZRPowerPointMessenger& CompanionServices::messenger()
{
    if (!m_messenger) {
        m_messenger = std::make_unique<ZRPowerPointMessenger>(m_platform.messagePortFolder, *m_platform.center,
                                                              *m_platform.settings, *m_platform.analyticsReporter,
                                                              *m_platform.logger);
        m_messenger->setProxy(m_proxy);
        // The raw pointer is valid because the destructor resets the messenger before the progress
        // window.
        m_messenger->setAddInHeardHandler([display = m_progressDisplay.get()] { display->addInHeardFrom(); });
    }
    return *m_messenger;
}

void CompanionServices::stop()
{
    // The start-up's launch uses the messenger's socket server.
    if (m_appDelegate)
        m_appDelegate->endStartUp();
    // Tests the member instead of calling messenger(), which would make a messenger just to stop
    // it. The object is kept, so a later messenger() returns the stopped one and does not build
    // another.
    if (m_messenger)
        m_messenger->stop();
}

// The shared accessors of the companion's classes return what the root made.

ZRPowerPointProxy& ZRPowerPointProxy::sharedProxy()
{
    // Usable only between the end of the root's constructor and the start of its teardown; outside
    // that span current() ends the process.
    return CompanionServices::current().proxy();
}

ZRPowerPointPollingSession& ZRPowerPointPollingSession::sharedSession()
{
    return CompanionServices::current().session();
}

ZRRemotePollAlertHandler& ZRRemotePollAlertHandler::sharedInstance()
{
    return CompanionServices::current().remotePollAlerts();
}
