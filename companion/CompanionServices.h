#pragma once

#include "AppDelegate.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "ZKServices/ZRSharedPlatformServices.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class AlertWindowResponder;
class ZRAvatarService;
class ZRHotSpotPlotGenerator;
class ZRImageDownloaderProtocol;
class ZRMobileResponsesWebServiceProtocol;
class ZRPowerPointMessenger;
class ZRPowerPointUtility;
class ZRProgressDisplayProtocol;
class ZRRemotePollAlertHandler;
class ZRScriptRunnerProtocol;
class ZRVelaWebService;
class ZRWordCloudGenerator;
class ZRWorkspaceProtocol;

// The companion's composition root, made on the main thread once per run (by main.cpp, and by
// the tests' fixture over their own doubles). It makes the companion's services in one order:
// the alert window, the progress window, the proxy, the polling session, the clicker alerts,
// the "Main" storyboard and the application delegate; the messenger follows when the delegate
// starts it, once the settings are loaded. The shared accessors (sharedProxy(), sharedSession()
// and ZRRemotePollAlertHandler::sharedInstance()) return what it made.
//
// stop() ends everything that calls in from other threads: the start-up's launch of PowerPoint,
// the TCP listener and its threads, the message-port thread and its socket, and the messenger's
// hold on the proxy. The delegate
// runs it when the application will terminate, main.cpp again once the event loop has ended,
// and the destructor a last time before it ends the services in reverse order.
class CompanionServices
{
public:
    // What the companion builds on: process-wide in the program, the test's own in tests. Every
    // field is needed.
    struct Platform : ZRSharedPlatformServices {
        ZRScriptRunnerProtocol* runner = nullptr;
        ZRPowerPointUtility* utility = nullptr;
        ZRWorkspaceProtocol* workspace = nullptr;
        ZRHotSpotPlotGenerator* hotSpotPlotGenerator = nullptr;
        ZRWordCloudGenerator* wordCloudGenerator = nullptr;
        ZRVelaWebService* webService = nullptr;
        ZRMobileResponsesWebServiceProtocol* mobileResponses = nullptr;
        ZRAvatarService* avatars = nullptr;
        // Used on the main thread only.
        ZRImageDownloaderProtocol* imageDownloader = nullptr;
        // The folder of the message port's socket.
        QString messagePortFolder;
        // The application's resource folder.
        QString resourceFolder;
        // Where word-cloud pictures are written.
        QString wordCloudFolder;
        QString applicationSupportFolder;
        QString sharedLibraryFolder;
        // How many screens are attached.
        std::function<int()> screenCount;
        // A presenter is signed in.
        std::function<bool()> signedIn;
        // Folders of the pictures PowerPoint reads for hot-spot, leader and join slides.
        QString hotSpotImagesFolder;
        QString hotSpotImportImagesFolder;
        QString avatarFolder;
        QString joinInfoFolder;
        // Makes the modal progress window of the refreshes; called once, on the main thread.
        std::function<std::unique_ptr<ZRProgressDisplayProtocol>()> makeProgressDisplay;
        // Brings the companion to the front.
        std::function<void()> activateApplication;
        // Opens the open panel of a picture over parent and returns; completion gets the chosen
        // file, or none, when the panel closes, and never runs once parent is gone.
        std::function<void(QWidget* parent, const QStringList& fileTypes,
                           std::function<void(const std::optional<QString>& chosen)> completion)>
            chooseImageFile;

        // Sets each field of services that is named as a shared service or one of these to it;
        // the caller sets the rest.
        template <class Services>
        void fill(Services& services) const;
    };

    // The process-wide services of the program, made here in this order.
    static Platform processWide();

    explicit CompanionServices(Platform platform);
    ~CompanionServices();
    CompanionServices(const CompanionServices&) = delete;
    CompanionServices& operator=(const CompanionServices&) = delete;

    // The root of this run; aborts when there is none.
    static CompanionServices& current();

    // The services of each over the platform. The proxy's socket-server start and beta converter
    // are the root's (or a test's) to add.
    static ZRPowerPointProxy::Services proxyServices(const Platform& platform,
                                                     ZRProgressDisplayProtocol& progressDisplay);
    static ZRPowerPointPollingSession::Services sessionServices(const Platform& platform, ZRPowerPointProxy& proxy);
    static ZRTaskPaneWindowController::Services taskPaneServices(const std::weak_ptr<ZRPowerPointProxy>& proxy);
    ZRToolbarViewController::Services toolbarServices();

    // What every selected-questions model of this run works with.
    ZRSelectedQuestions::Services selectedQuestionsServices();
    // The task pane's host: the session's questions, a new model for each selection and the
    // options pane's services.
    ZRTaskPaneViewController::Services taskPaneHostServices();
    // The slide show's control strip over the root's proxy and session.
    static ZRLecternViewController::Services lecternServices(const Platform& platform, ZRPowerPointProxy& proxy,
                                                             ZRPowerPointPollingSession& session);

    const Platform& platform() const { return m_platform; }
    ZRProgressDisplayProtocol& progressDisplay() { return *m_progressDisplay; }
    ZRPowerPointProxy& proxy() { return *m_proxy; }
    ZRPowerPointPollingSession& session() { return *m_session; }
    ZRRemotePollAlertHandler& remotePollAlerts() { return *m_remotePollAlerts; }
    AppDelegate& appDelegate() { return *m_appDelegate; }

    // Makes the messenger on first use: its socket server (not listening) and its message port,
    // named by the loaded settings. The proxy acts on what messages 15 and 16 ask, and every
    // add-in message restarts the progress window's time-out.
    ZRPowerPointMessenger& messenger();
    bool messengerStarted() const { return m_messenger != nullptr; }

    // Ends the start-up's launch, then the channels and their threads, and clears the messenger's
    // proxy. Main thread; later calls do nothing more.
    void stop();

private:
    AppDelegate::Services appDelegateServices();

    Platform m_platform;
    std::unique_ptr<AlertWindowResponder> m_alertWindow;
    std::unique_ptr<ZRProgressDisplayProtocol> m_progressDisplay;
    std::shared_ptr<ZRPowerPointProxy> m_proxy;
    std::unique_ptr<ZRPowerPointPollingSession> m_session;
    // The session as the side windows hold it; it does not own it.
    std::shared_ptr<ZRPowerPointPollingSession> m_sharedSession;
    std::unique_ptr<ZRRemotePollAlertHandler> m_remotePollAlerts;
    std::unique_ptr<AppDelegate> m_appDelegate;
    std::unique_ptr<ZRPowerPointMessenger> m_messenger;
};

template <class Services>
void CompanionServices::Platform::fill(Services& services) const
{
    fillShared(services);
    if constexpr (requires { services.runner; })
        services.runner = runner;
    if constexpr (requires { services.utility; })
        services.utility = utility;
    if constexpr (requires { services.workspace; })
        services.workspace = workspace;
    if constexpr (requires { services.hotSpotPlotGenerator; })
        services.hotSpotPlotGenerator = hotSpotPlotGenerator;
    if constexpr (requires { services.wordCloudGenerator; })
        services.wordCloudGenerator = wordCloudGenerator;
    if constexpr (requires { services.webService; })
        services.webService = webService;
    if constexpr (requires { services.mobileResponses; })
        services.mobileResponses = mobileResponses;
    if constexpr (requires { services.avatars; })
        services.avatars = avatars;
    if constexpr (requires { services.imageDownloader; })
        services.imageDownloader = imageDownloader;
    if constexpr (requires { services.messagePortFolder; })
        services.messagePortFolder = messagePortFolder;
    if constexpr (requires { services.resourceFolder; })
        services.resourceFolder = resourceFolder;
    if constexpr (requires { services.wordCloudFolder; })
        services.wordCloudFolder = wordCloudFolder;
    if constexpr (requires { services.applicationSupportFolder; })
        services.applicationSupportFolder = applicationSupportFolder;
    if constexpr (requires { services.sharedLibraryFolder; })
        services.sharedLibraryFolder = sharedLibraryFolder;
    if constexpr (requires { services.screenCount; })
        services.screenCount = screenCount;
    if constexpr (requires { services.signedIn; })
        services.signedIn = signedIn;
    if constexpr (requires { services.hotSpotImagesFolder; })
        services.hotSpotImagesFolder = hotSpotImagesFolder;
    if constexpr (requires { services.hotSpotImportImagesFolder; })
        services.hotSpotImportImagesFolder = hotSpotImportImagesFolder;
    if constexpr (requires { services.avatarFolder; })
        services.avatarFolder = avatarFolder;
    if constexpr (requires { services.joinInfoFolder; })
        services.joinInfoFolder = joinInfoFolder;
    if constexpr (requires { services.makeProgressDisplay; })
        services.makeProgressDisplay = makeProgressDisplay;
    if constexpr (requires { services.activateApplication; })
        services.activateApplication = activateApplication;
    if constexpr (requires { services.chooseImageFile; })
        services.chooseImageFile = chooseImageFile;
}
