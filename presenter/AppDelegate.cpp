/*
 * Runs the presenter's life from launch to quit. Launch loads the settings and holds their saves,
 * hands folders and defaults to the services, shows the main window and lets the saves through
 * after the first paint. The menu, the main window and a signal all ask to quit through terminate,
 * which refuses while a session is polling. A signal's refused request is carried out later, by
 * setFreestandPolling or by a timer. m_terminated keeps the closing steps to a single run.
 */
#include "AppDelegate.h"

#include "AppKit/FirstPaintWatcher.h"
#include "AppKit/Storyboard.h"
#include "AppKit/ZRMainWindowController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRCorrectMark.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsQuestionDefaults.h"
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"
#include "ZKUI/ZRModalWindowController.h"
#include "ZRPresenterNotifications.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

namespace {

const QString kSource = QStringLiteral("AppDelegate");
const QString kMainStoryboard = QStringLiteral("Main");
constexpr int kDashboardSettingsMode = 0;
// The start-up's settings are written without waiting longer for a window that is not painted.
constexpr std::chrono::milliseconds kFirstPaintTimeOut{500};

// The image beside correct answers in the presenter's charts.
QImage correctAnswerImage()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before the mark is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ZRCorrectMark::draw(painter, QRectF(0, 0, 64, 64), QImage());
    return image;
}

} // namespace

AppDelegate::AppDelegate(Services services, QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_menu(kAppName.toString())
{
    connectMenu();
}

AppDelegate::~AppDelegate()
{
    // The settings outlive the delegate; what the start-up changed is not left unwritten.
    m_startUpSaved.reset();
    // The watcher is dropped first because its callback uses this object. A delegate built without
    // settings has nothing to resume.
    if (m_services.settings)
        m_services.settings->resumeSaves();
}

QString AppDelegate::chartImagesFolder() const
{
    return m_services.dataFolder + QStringLiteral("/ChartImages");
}

QString AppDelegate::hotSpotImagesFolder() const
{
    return m_services.dataFolder + QStringLiteral("/HotspotImages");
}

void AppDelegate::applicationDidFinishLaunching()
{
    ZRSettingsController& settings = *m_services.settings;
    // Naming the group again would point the controller back at the group's own file.
    if (settings.settingsGroupName() != kSettingsGroupName)
        settings.setSettingsGroupName(kSettingsGroupName.toString());
    // The group is settled before loading, since it decides which file is read. Saves are held
    // only after the load; from here until resumeSaves, changes such as the emptied cookies wait
    // to be written.
    settings.loadSettings();
    settings.holdSaves();
    if (m_services.setCurrentRegion)
        m_services.setCurrentRegion(settings.systemSettings().region());
    // The reporter learns its folder before it starts.
    m_services.analyticsReporter->setStorageDirectory(m_services.dataFolder + QStringLiteral("/Analytics"));
    m_services.analyticsReporter->start();
    // Cookies of an earlier run never sign the presenter in.
    settings.systemSettings().setCookies({});
    settings.saveSettings();
    m_services.logger->setup(m_services.dataFolder, QStringLiteral("Velamax.log"), QStringLiteral("Velamax_old.log"));
    ZRQuestionDefaults::setSharedDefaults(
        std::make_shared<ZRSettingsQuestionDefaults>(settings, ZRSettingsQuestionDefaults::Source::freestandSettings));
    m_services.chartGenerator->setChartImagesDirectory(chartImagesFolder());
    m_services.chartGenerator->setCorrectAnswerImage(correctAnswerImage());
    // Also emptied on quit; doing it here covers a run that ended without its closing steps.
    m_services.fileSystem->clearDirectory(hotSpotImagesFolder());
    ZRUpdateViewController::setUpdateMode(0);

    m_mainWindowController = instantiateInitial<ZRMainWindowController>(kMainStoryboard);
    if (m_mainWindowController) {
        // The window receives terminate's answer, which is false while a session is polling.
        m_mainWindowController->setTerminationRequest([this] { return terminate(); });
        // QMainWindow takes ownership of the menu bar it is given. For another kind of window the
        // bar is not released and stays with m_menu.
        if (auto* window = qobject_cast<QMainWindow*>(m_mainWindowController->window()))
            window->setMenuBar(m_menu.releaseMenuBar());
        m_mainWindowController->showWindow();
        m_mainWindowController->window()->raise();
        m_mainWindowController->window()->activateWindow();
    }

    if (m_services.setupRegionsAndSignIn)
        m_services.setupRegionsAndSignIn();
    m_menu.nameItems(ApplicationMenu::ItemNames::asWritten);

    // What the start-up changed is written once, after the first paint.
    QWidget* window = m_mainWindowController ? m_mainWindowController->window() : nullptr;
    // A missing or hidden window gives no paint to wait for, so its saves resume at once. The
    // watcher is kept in a member so that quitting or destruction can cancel the wait.
    if (window && window->isVisible())
        m_startUpSaved = std::make_unique<FirstPaintWatcher>(*window, kFirstPaintTimeOut, [this] {
            m_services.logger->log(QStringLiteral("Main window painted"), kSource, ZRLogLevel::progress);
            m_services.settings->resumeSaves();
        });
    else
        settings.resumeSaves();
}

void AppDelegate::connectMenu()
{
    m_menu.quitItem()->setShortcut(QKeySequence::Quit);
    // The items share one handler, so each connection captures its own item for menuClicked to
    // compare.
    for (QAction* item : {m_menu.aboutItem(), m_menu.preferencesItem(), m_menu.helpItem()})
        connect(item, &QAction::triggered, this, [this, item] { menuClicked(item); });
    // Without a dock to bring hidden windows back, hiding leaves them in the window system's list.
    connect(m_menu.hideItem(), &QAction::triggered, this, [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->showMinimized();
        }
    });
    connect(m_menu.quitItem(), &QAction::triggered, this, [this] { terminate(); });
}

void AppDelegate::menuClicked(QObject* sender)
{
    if (sender == m_menu.aboutItem())
        showAbout();
    else if (sender == m_menu.preferencesItem())
        m_services.center->post(kNotificationShowPreferences);
}

void AppDelegate::showAbout()
{
    // The mode belongs to the class, not to an instance, so it is set before the storyboard builds
    // the settings view.
    ZRSettingsViewController::setSettingsMode(kDashboardSettingsMode);
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    if (!m_settingsWindowController || !m_settingsWindowController->window()) {
        m_settingsWindowController.reset();
        return;
    }
    if (auto* settings = qobject_cast<ZRSettingsViewController*>(m_settingsWindowController->contentViewController()))
        settings->setSelectedTab(ZRSettingsViewController::kAboutTab);
    // The member keeps the controller alive while its window is up, and the completion below
    // releases it. A controller that cannot run modally would never reach that completion, so it
    // is dropped here.
    auto* modal = qobject_cast<ZRModalWindowController*>(m_settingsWindowController.get());
    if (!modal) {
        m_settingsWindowController.reset();
        return;
    }
    // The QPointer turns null if the delegate is destroyed before the modal window ends, and the
    // completion then does nothing.
    modal->runModal([delegate = QPointer<AppDelegate>(this)] {
        if (delegate)
            delegate->m_settingsWindowController.reset();
    });
}

// Asking has an effect: while a session is polling, each call posts the request to end it. Do not
// call this merely to learn whether quitting is possible.
AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate()
{
    if (m_freestandPolling) {
        m_services.center->post(kNotificationQuitFreestand);
        return TerminateReply::terminateCancel;
    }
    return TerminateReply::terminateNow;
}

bool AppDelegate::terminate()
{
    if (applicationShouldTerminate() == TerminateReply::terminateCancel)
        return false;
    terminateNow();
    return true;
}

// With a session polling, terminate posts the quit request and returns false, and the flag is set.
// When setFreestandPolling(false) follows, it quits at once and the timer later finds m_terminated
// set. If the session is still running after the grace time, the timer quits instead.
void AppDelegate::terminateOnSignal()
{
    if (terminate())
        return;
    // The quit guard is ending the session; the program goes once it has ended, and at the latest
    // after the grace time, since a signal cannot wait for a presenter's answer.
    m_terminateWhenSessionEnds = true;
    Dispatch::main().asyncAfter(kSessionEndGrace, [delegate = QPointer(this)] {
        if (delegate && !delegate->m_terminated)
            delegate->terminateNow();
    });
}

// The session's end has to be reported here, or terminate keeps refusing. Ending a session quits
// the program only if a signal is waiting; after a refusal from the menu or the window the program
// stays open.
void AppDelegate::setFreestandPolling(bool polling)
{
    m_freestandPolling = polling;
    if (!polling && m_terminateWhenSessionEnds && !m_terminated)
        terminateNow();
}

// The closing steps finish before quit is called. Unlike terminate, this does not ask whether a
// session is polling.
void AppDelegate::terminateNow()
{
    applicationWillTerminate();
    if (m_services.quit)
        m_services.quit();
}

void AppDelegate::applicationWillTerminate()
{
    // Closing the main window while quitting asks again; the steps run once.
    if (m_terminated)
        return;
    // Set before the steps, so a call that arrives while they run returns early.
    m_terminated = true;
    // Removing the watcher cancels its callback, and resuming the saves here lets start-up changes
    // be written even when the quit comes before the first paint.
    m_startUpSaved.reset();
    m_services.settings->resumeSaves();
    m_services.remotePollController->stopRemotePolling();
    m_services.analyticsReporter->stop();
    // The image folders are emptied last, after remote polling has been told to stop.
    m_services.fileSystem->clearDirectory(chartImagesFolder());
    m_services.fileSystem->clearDirectory(hotSpotImagesFolder());
}
