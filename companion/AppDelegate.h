#pragma once

#include "AppKit/ApplicationMenu.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NotificationCenter;
class FirstPaintWatcher;
class Notification;
class QScreen;
class WindowController;
class WorkerDispatchQueue;
class ZRAnalyticsReporter;
class ZRCrashReporter;
class ZRLoggerProtocol;
class ZRMainWindowController;
class ZRPowerPointUtility;
class ZRRemotePollController;
class ZRRemotePollControllerDelegate;
class ZRSettingsController;
class ZRSoftwareUpdater;
class ZRSystemRequirementsWindowController;
class ZRTaskPaneWindowController;
struct ZRServerProduct;

// The companion's shell: start-up, the application menu, the quit guard and the termination
// steps. Main thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    enum class TerminateReply { terminateCancel, terminateNow };

    // What the delegate works with, set by the composition root (or a test); every one is needed.
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRPowerPointUtility* powerPointUtility = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        ZRRemotePollControllerDelegate* remotePollDelegate = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRCrashReporter* crashReporter = nullptr;
        NotificationCenter* center = nullptr;
        // Creates the shared polling session and loads it.
        std::function<void()> loadPollingSession;
        // Creates the messenger: its socket server (not listening) and its message port; every
        // add-in message restarts the progress window's time-out.
        std::function<void()> startMessenger;
        // Stops the socket server, its threads and the message port, and clears the messenger's proxy.
        std::function<void()> stopMessenger;
        std::function<bool()> launchPowerPoint;
        // Holds the scripts that windows ask for until releaseHeldScripts(), which runs them in
        // order on its own thread.
        std::function<void()> holdScripts;
        std::function<void()> releaseHeldScripts;
        std::function<void(const QRectF&)> setPresentationWindowBounds;
        // Sets the server region from the stored region identifier (empty for none).
        std::function<void(const QString& regionId)> setCurrentRegion;
        // A web polling session runs.
        std::function<bool()> sessionRunning;
        // Ends the event loop.
        std::function<void()> quit;
        QString applicationSupportFolder;
        QString softwareUpdateFolder;
        QString resourceFolder;
        QString sharedLibraryFolder;
    };

    static inline const QString kSharedLibraryResourceName = QStringLiteral("ZRSharedLib.2.1.0.dylib");
    static inline const QString kSharedLibraryCopyName = QStringLiteral("~$ZRSharedLib.2.1.0.dylib");

    explicit AppDelegate(Services services, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    TerminateReply applicationShouldTerminate();
    void applicationWillTerminate();
    void applicationDidBecomeActive();
    void applicationDidResignActive();
    // Asks to quit: quits unless the quit guard refuses. True when quitting.
    bool terminate();
    // Ends what is left of the start-up: waits for a script of it that is running and drops the
    // rest, so nothing it calls is used afterwards. Later calls do nothing more.
    void endStartUp();

    void menuClicked(QObject* sender);
    void copySharedLibrary();

    const ApplicationMenu& menu() const { return m_menu; }
    ZRMainWindowController* mainWindowController() const { return m_mainWindowController.get(); }
    ZRTaskPaneWindowController* taskPaneWindowController() const { return m_taskPaneWindowController.get(); }
    ZRSoftwareUpdater* softwareUpdater() const { return m_softwareUpdater.get(); }

Q_SIGNALS:
    // The start-up has run its last step: PowerPoint launched, its window placed, the usage
    // reports started and the regions set up.
    void startUpFinished();

private:
    void connectMenu();
    void notificationCallback(const Notification& notification);
    void completeSignIn(bool autoSignIn, bool originalSupportsClickers);
    void showUpdateAvailable(const std::optional<ZRServerProduct>& availableUpdate);
    void checkForUpdates();
    void showAbout();
    void showPowerPointMissing();
    void startWithPowerPoint();
    void launchPowerPointInBackground();
    void powerPointLaunched(bool launched);
    void finishStartUp();
    std::optional<QRectF> presentationWindowBounds() const;
    void placeTaskPane();
    // Places PowerPoint's document window at bounds, when there are any, off the main thread,
    // then finishes the start-up.
    void layoutPresentationWindow(const std::optional<QRectF>& bounds);
    void loadSettings();
    QString logFolder() const;

    Services m_services;
    ApplicationMenu m_menu;
    std::unique_ptr<ZRMainWindowController> m_mainWindowController;
    std::unique_ptr<WindowController> m_updateWindowController;
    std::unique_ptr<ZRTaskPaneWindowController> m_taskPaneWindowController;
    std::unique_ptr<ZRSoftwareUpdater> m_softwareUpdater;
    std::unique_ptr<WindowController> m_settingsWindowController;
    std::unique_ptr<ZRSystemRequirementsWindowController> m_systemRequirementsWindowController;
    bool m_messengerStarted = false;
    std::vector<ObserverToken> m_observers;
    QString m_powerPointVersion;
    bool m_startUpEnded = false;
    // Launches PowerPoint once the toolbar window is painted.
    std::unique_ptr<FirstPaintWatcher> m_toolbarPainted;
    // PowerPoint's launch and the window placement; ends before what it calls.
    std::unique_ptr<WorkerDispatchQueue> m_startUpQueue;
};
