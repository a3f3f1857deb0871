/*
 * Runs the companion from launch to quit: it loads the settings, opens the windows, has PowerPoint
 * launched and placed, answers menu items and notifications, and shuts the services down. The
 * start-up is a chain that alternates between the main thread and one worker queue: the toolbar's
 * first paint triggers the launch, its result comes back to place the task pane, the presentation
 * window is placed on the worker, and finishStartUp closes the chain. m_startUpEnded cuts that
 * chain when the application terminates first. Outside collaborators are reached through
 * m_services, whose function members are mostly tested before they are called.
 */
#include "AppDelegate.h"

#include "AppKit/FirstPaintWatcher.h"
#include "AppKit/Storyboard.h"
#include "AppKit/ZRMainWindowController.h"
#include "File System/ZRPrivateFileCopy.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PrivateDirectory.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "Main Window/ZRPresentationWindowLayout.h"
#include "Other Window Controllers/ZRSystemRequirementsWindowController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "Toolbar/ZRToolbarViewController.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsQuestionDefaults.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRRegionsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"
#include "ZKSoftwareUpdate/ZRUpdateWindow.h"
#include "ZKUI/ZRModalWindowController.h"
#include "ZRApplicationNotifications.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

const QString kSource = QStringLiteral("AppDelegate");
const QString kMainStoryboard = QStringLiteral("Main");
constexpr int kCompanionSettingsMode = 2;
// PowerPoint is launched without waiting longer for a toolbar window that is not painted.
constexpr std::chrono::milliseconds kFirstPaintTimeOut{500};

} // namespace

AppDelegate::AppDelegate(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_menu(kAppName.toString())
{
    connectMenu();
}

AppDelegate::~AppDelegate() = default;

// Runs twice in a normal start: before the check for PowerPoint, and again after the messenger has
// started, so the region set next comes from freshly loaded values.
void AppDelegate::loadSettings()
{
    // Naming the group again would point the controller back at the group's own file.
    if (m_services.settings->settingsGroupName() != kSettingsGroupName)
        m_services.settings->setSettingsGroupName(kSettingsGroupName.toString());
    m_services.settings->loadSettings();
}

QString AppDelegate::logFolder() const
{
    return m_services.applicationSupportFolder + QStringLiteral("/Halcyra/Corvina for PowerPoint");
}

void AppDelegate::applicationDidFinishLaunching()
{
    ZRPowerPointUtility& utility = *m_services.powerPointUtility;
    // The logger is set up before anything else, since the later steps report their failures
    // through it.
    m_services.logger->setup(logFolder(), QStringLiteral("VelamaxAddIn.log"), QStringLiteral("VelamaxAddIn_old.log"));
    // Whether PowerPoint is installed is read from the settings, so they are loaded first.
    loadSettings();
    if (m_services.loadPollingSession)
        m_services.loadPollingSession();
    ZRQuestionDefaults::setSharedDefaults(std::make_shared<ZRSettingsQuestionDefaults>(
        *m_services.settings, ZRSettingsQuestionDefaults::Source::softwareSettings));
    m_services.remotePollController->setDelegate(m_services.remotePollDelegate);

    // Without PowerPoint no main window, messenger or start-up queue is created; the requirements
    // window is all that follows, and its end asks to quit.
    if (!utility.isPowerPointInstalled())
        showPowerPointMissing();
    else
        startWithPowerPoint();
    m_menu.nameItems(ApplicationMenu::ItemNames::translated);
}

void AppDelegate::showPowerPointMissing()
{
    m_services.logger->log(QStringLiteral("PowerPoint not found"), kSource, ZRLogLevel::notice);
    m_systemRequirementsWindowController = std::make_unique<ZRSystemRequirementsWindowController>();
    // The end of the modal run goes through terminate, so the quit guard and the termination steps
    // apply here too. The weak pointer covers a delegate destroyed before the window ends.
    m_systemRequirementsWindowController->runModal([delegate = QPointer<AppDelegate>(this)] {
        if (delegate)
            delegate->terminate();
    });
}

void AppDelegate::startWithPowerPoint()
{
    // The version is read once and kept: the crash reporter gets it now, the analytics reporter
    // only in finishStartUp.
    m_powerPointVersion = m_services.powerPointUtility->powerPointVersionString();
    m_services.crashReporter->setTag(m_powerPointVersion, kCrashReportingTagPowerPointVersion);
    copySharedLibrary();

    // The windows' scripts wait for PowerPoint's launch.
    if (m_services.holdScripts)
        m_services.holdScripts();
    m_taskPaneWindowController =
        instantiate<ZRTaskPaneWindowController>(kMainStoryboard, QStringLiteral("taskPaneWindow"));
    if (m_taskPaneWindowController)
        m_taskPaneWindowController->showWindow();
    m_mainWindowController = instantiate<ZRMainWindowController>(kMainStoryboard, QStringLiteral("mainWindow"));
    if (m_mainWindowController) {
        // The window learns from the result whether the application is quitting; false means that
        // a running session refused it.
        m_mainWindowController->setTerminationRequest([this] { return terminate(); });
        // QMainWindow takes ownership of the menu bar it is given, hence the release from m_menu.
        // The actions are still reached through m_menu afterwards, as menuClicked compares against
        // them.
        if (auto* window = qobject_cast<QMainWindow*>(m_mainWindowController->window()))
            window->setMenuBar(m_menu.releaseMenuBar());
        m_mainWindowController->showWindow();
    }

    if (m_services.startMessenger) {
        m_services.startMessenger();
        // Remembered so that applicationWillTerminate stops the messenger only if it was started;
        // a run without PowerPoint never gets here.
        m_messengerStarted = true;
    }
    loadSettings();
    ZRSettingsViewController::setSettingsMode(kCompanionSettingsMode);
    if (m_services.setCurrentRegion)
        m_services.setCurrentRegion(m_services.settings->systemSettings().region());

    // The windows take clicks while PowerPoint starts, so their notifications are observed first.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    const QStringList names{kNotificationUserSignedIn, kNotificationUserAutoSignedIn, kNotificationUserSignedOut,
                            kNotificationTaskPaneVisibilityChanged, kNotificationCheckForUpdates};
    // The tokens are kept in m_observers until applicationWillTerminate clears them, which matters
    // because the callback captures a plain this.
    for (const QString& name : names)
        m_observers.push_back(m_services.center->addObserver(name, callback));

    QWidget* toolbarWindow = m_mainWindowController ? m_mainWindowController->window() : nullptr;
    // With no toolbar window there is no paint to wait for, so the launch starts at once.
    if (!toolbarWindow)
        return launchPowerPointInBackground();
    m_toolbarPainted = std::make_unique<FirstPaintWatcher>(*toolbarWindow, kFirstPaintTimeOut, [this] {
        m_services.logger->log(QStringLiteral("Toolbar window shown"), kSource, ZRLogLevel::progress);
        launchPowerPointInBackground();
    });
}

void AppDelegate::launchPowerPointInBackground()
{
    // The scripts block until each runner exits, so they run off the main thread once the
    // toolbar is painted; the rest of the start-up follows on the main thread in its order.
    m_startUpQueue = std::make_unique<WorkerDispatchQueue>(QStringLiteral("com.halcyra.corvina.start-up"));
    // The launch function is copied into the task, so the worker reads no member of the delegate.
    // A missing function counts as a failed launch, and the result travels back to the main
    // thread, where the weak pointer is tested.
    m_startUpQueue->async([launch = m_services.launchPowerPoint, delegate = QPointer<AppDelegate>(this)] {
        const bool launched = launch && launch();
        Dispatch::main().async([delegate, launched] {
            if (delegate)
                delegate->powerPointLaunched(launched);
        });
    });
}

void AppDelegate::powerPointLaunched(bool launched)
{
    // This call may already be waiting on the main thread when endStartUp runs. By then
    // m_startUpQueue is gone, and layoutPresentationWindow would dereference a null pointer.
    if (m_startUpEnded)
        return;
    if (launched)
        placeTaskPane();
    // Called after a failed launch as well, with no bounds: the held scripts still have to be
    // released and the start-up still has to reach finishStartUp.
    layoutPresentationWindow(launched ? presentationWindowBounds() : std::nullopt);
}

void AppDelegate::finishStartUp()
{
    // The storage directory is set before the reporter starts. Analytics files go below the log
    // folder, in its Analytics subfolder.
    m_services.analyticsReporter->setStorageDirectory(logFolder() + QStringLiteral("/Analytics"));
    m_services.analyticsReporter->start();
    m_services.analyticsReporter->setPowerPointVersion(m_powerPointVersion);

    ZRSettingsController* settings = m_services.settings;
    // Automatic sign-in waits for the regions callback. The cookies are read when that callback
    // runs, not now, and it captures the settings pointer rather than the delegate.
    ZRRegionsController::setupRegions(
        [settings] { ZRSignInController::handleAutoSignIn(settings->systemSettings().cookies()); });
    Q_EMIT startUpFinished();
}

void AppDelegate::connectMenu()
{
    for (QAction* item : {m_menu.aboutItem(), m_menu.preferencesItem(), m_menu.helpItem()})
        connect(item, &QAction::triggered, this, [this, item] { menuClicked(item); });
    connect(m_menu.hideItem(), &QAction::triggered, this, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    });
    connect(m_menu.quitItem(), &QAction::triggered, this, [this] { terminate(); });
}

// Items are told apart by pointer. Preferences and Help need the toolbar controller and do nothing
// when the main window is absent or has other content; About opens its own window and works
// without it.
void AppDelegate::menuClicked(QObject* sender)
{
    auto* toolbar = m_mainWindowController
        ? qobject_cast<ZRToolbarViewController*>(m_mainWindowController->contentViewController())
        : nullptr;
    if (sender == m_menu.preferencesItem()) {
        if (toolbar)
            toolbar->showPreferences(std::nullopt);
    } else if (sender == m_menu.helpItem()) {
        if (toolbar)
            toolbar->performSegue(QStringLiteral("showHelp"));
    } else if (sender == m_menu.aboutItem()) {
        showAbout();
    }
}

void AppDelegate::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationUserSignedIn || name == kNotificationUserAutoSignedIn) {
        completeSignIn(name == kNotificationUserAutoSignedIn, false);
    } else if (name == kNotificationUserSignedOut) {
        m_services.analyticsReporter->reportSignOut();
    } else if (name == kNotificationTaskPaneVisibilityChanged) {
        const bool* visible = notification.object(kNotificationTaskPaneVisibilityChanged);
        // A notification that carries no visibility value leaves the pane as it is, rather than
        // counting as hidden.
        if (!visible || !m_taskPaneWindowController)
            return;
        if (*visible)
            m_taskPaneWindowController->showWindow();
        else if (QWidget* window = m_taskPaneWindowController->window())
            window->hide();
    } else if (name == kNotificationCheckForUpdates) {
        checkForUpdates();
    }
}

void AppDelegate::checkForUpdates()
{
    // Shares its member with showUpdateAvailable, so a new update window replaces the controller
    // of the earlier one.
    m_updateWindowController = ZRUpdateWindow::runCheckForUpdates(*m_services.settings);
}

void AppDelegate::completeSignIn(bool, bool)
{
    ZRSoftwareSettings& software = m_services.settings->softwareSettings();
    // Polling is brought in line with the setting at every sign-in, so signing in with clicker
    // support off also stops polling that was running.
    if (software.clickerSupportEnabled())
        m_services.remotePollController->startRemotePolling();
    else
        m_services.remotePollController->stopRemotePolling();

    if (const auto account = ZRAccountInfo::sharedInfo().userAccount())
        m_services.analyticsReporter->setUser(account->userId(), software.analyticsUserFlag());

    // Everything below concerns the update check only; polling and the analytics user are settled
    // by now.
    if (!software.checkForUpdatesOnSignIn())
        return;
    m_softwareUpdater = std::make_unique<ZRSoftwareUpdater>(m_services.softwareUpdateFolder, *m_services.logger);
    std::optional<ZRServerProductVersion> version;
    if (const std::optional<QString> stored = software.storedUpdateVersion())
        version = ZRServerProductVersion(*stored);
    ZRSoftwareUpdater* updater = m_softwareUpdater.get();
    // The callback hops to the main thread before any window is made. It copies the available
    // update first, so the queued step does not go back to the updater for it. Any status other
    // than updateAvailable ends silently here.
    m_softwareUpdater->checkForUpdate(version,
                                      [delegate = QPointer<AppDelegate>(this), updater](ZRSoftwareUpdateStatus status) {
                                          if (status != ZRSoftwareUpdateStatus::updateAvailable)
                                              return;
                                          const std::optional<ZRServerProduct> update = updater->availableUpdate();
                                          Dispatch::main().async([delegate, update] {
                                              if (delegate)
                                                  delegate->showUpdateAvailable(update);
                                          });
                                      });
}

void AppDelegate::showUpdateAvailable(const std::optional<ZRServerProduct>& availableUpdate)
{
    m_updateWindowController = ZRUpdateWindow::runAvailableUpdate(availableUpdate);
}

void AppDelegate::showAbout()
{
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    if (!m_settingsWindowController || !m_settingsWindowController->window())
        return;
    if (auto* settings = qobject_cast<ZRSettingsViewController*>(m_settingsWindowController->contentViewController()))
        settings->setSelectedTab(ZRSettingsViewController::kAboutTab);
    // The controller has to outlive this call while its window is modal, so it is held in a member
    // and dropped when the run ends.
    ZRModalWindowController::runModal(*m_settingsWindowController, [delegate = QPointer<AppDelegate>(this)] {
        if (delegate)
            delegate->m_settingsWindowController.reset();
    });
}

// Needs m_startUpQueue, which launchPowerPointInBackground creates. Using the same queue keeps
// this work behind the launch, and placement comes before the release so the held scripts find the
// window already placed. Without bounds only the placement is skipped.
void AppDelegate::layoutPresentationWindow(const std::optional<QRectF>& bounds)
{
    // The window's scripts that waited for the launch follow the placement.
    m_startUpQueue->async([place = m_services.setPresentationWindowBounds, release = m_services.releaseHeldScripts,
                           bounds, delegate = QPointer<AppDelegate>(this)] {
        if (bounds && place)
            place(*bounds);
        if (release)
            release();
        Dispatch::main().async([delegate] {
            // The flag is tested again because the application may have begun to terminate between
            // the worker's last step and this one.
            if (delegate && !delegate->m_startUpEnded)
                delegate->finishStartUp();
        });
    });
}

// The task pane stands in the column PowerPoint's window leaves free.
void AppDelegate::placeTaskPane()
{
    if (!m_taskPaneWindowController || !m_mainWindowController)
        return;
    QWidget* window = m_mainWindowController->window();
    if (!window || !window->screen())
        return;
    // The column is worked out from the toolbar window's outer frame and the part of its screen
    // that is free of docks and menu bars, then rounded to whole pixels.
    m_taskPaneWindowController->setColumn(
        taskPaneColumn(window->frameGeometry(), window->screen()->availableGeometry()).toRect());
}

// An empty result means that PowerPoint's window is left where it is; a missing main window,
// window or screen all lead there.
std::optional<QRectF> AppDelegate::presentationWindowBounds() const
{
    if (!m_mainWindowController)
        return std::nullopt;
    QWidget* window = m_mainWindowController->window();
    if (!window || QGuiApplication::screens().isEmpty() || !QGuiApplication::primaryScreen())
        return std::nullopt;
    QScreen* screen = window->screen();
    if (!screen)
        return std::nullopt;
    // The leading colons pick the free function; without them the name would find this member,
    // which takes no arguments.
    return ::presentationWindowBounds(window->frameGeometry(), screen->availableGeometry());
}

// Copies ZRSharedLib.2.1.0.dylib from the resources to the shared folder as
// ~$ZRSharedLib.2.1.0.dylib. The folder has to exist before the copy. Each failure is logged and
// ends the method, but the start-up goes on without the copy.
void AppDelegate::copySharedLibrary()
{
    const QString& folder = m_services.sharedLibraryFolder;
    if (!makePrivateDirectory(folder)) {
        m_services.logger->log(QStringLiteral("Error creating shared library directory"), kSource, ZRLogLevel::error);
        return;
    }
    const QString resource = m_services.resourceFolder + u'/' + kSharedLibraryResourceName;
    if (!QFileInfo(resource).isFile()) {
        m_services.logger->log(QStringLiteral("Unable to find ZRSharedLib"), kSource, ZRLogLevel::error);
        return;
    }
    if (!copyFileReplacing(resource, folder + u'/' + kSharedLibraryCopyName))
        m_services.logger->log(QStringLiteral("Error copying shared library file"), kSource, ZRLogLevel::error);
}

// While a session runs, the quit is refused and a prompt is posted in its place, marked with the
// quit action. This class does not retry, so quitting then takes another call to terminate.
AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate()
{
    if (m_services.sessionRunning && m_services.sessionRunning()) {
        m_services.center->post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::quit);
        return TerminateReply::terminateCancel;
    }
    return TerminateReply::terminateNow;
}

bool AppDelegate::terminate()
{
    if (applicationShouldTerminate() == TerminateReply::terminateCancel)
        return false;
    // The services are stopped before quit ends the event loop. A refused quit has returned above
    // and has stopped nothing.
    applicationWillTerminate();
    if (m_services.quit)
        m_services.quit();
    return true;
}

void AppDelegate::applicationWillTerminate()
{
    // Comes first, so that no script of the start-up is still at work while the services below are
    // being stopped.
    endStartUp();
    m_services.remotePollController->stopRemotePolling();
    if (m_messengerStarted && m_services.stopMessenger)
        m_services.stopMessenger();
    m_services.analyticsReporter->stop();
    m_observers.clear();
}

void AppDelegate::endStartUp()
{
    // A script of the start-up that is running ends first; the waiting ones are dropped.
    m_startUpEnded = true;
    m_toolbarPainted.reset();
    m_startUpQueue.reset();
}

void AppDelegate::applicationDidBecomeActive()
{
    m_services.center->post(kNotificationApplicationDidBecomeActive);
}

void AppDelegate::applicationDidResignActive()
{
    m_services.center->post(kNotificationApplicationDidResignActive);
}
