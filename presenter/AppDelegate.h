#pragma once

#include "AppKit/ApplicationMenu.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class FirstPaintWatcher;
class NotificationCenter;
class WindowController;
class ZRAnalyticsReporter;
class ZRChartGenerator;
class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRMainWindowController;
class ZRRemotePollController;
class ZRSettingsController;

// The presenter's shell: start-up, the application menu, the quit guard while a Freestand
// session runs and the termination steps. Holds the one flag that says a Freestand session is
// under way. Main thread.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    enum class TerminateReply { terminateCancel, terminateNow };

    static constexpr std::chrono::milliseconds kSessionEndGrace{3000};

    // What the delegate works with, set by the composition root (or a test); every one is needed.
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRChartGenerator* chartGenerator = nullptr;
        ZRFileSystemProtocol* fileSystem = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        NotificationCenter* center = nullptr;
        // Sets the server region from the stored region identifier (empty for none).
        std::function<void(const QString& regionId)> setCurrentRegion;
        // Loads the server regions, then signs in automatically with no cookies.
        std::function<void()> setupRegionsAndSignIn;
        // Ends the event loop.
        std::function<void()> quit;
        // "<application support>/Halcyra/Corvina".
        QString dataFolder;
    };

    explicit AppDelegate(Services services, QObject* parent = nullptr);
    ~AppDelegate() override;

    void applicationDidFinishLaunching();
    TerminateReply applicationShouldTerminate();
    void applicationWillTerminate();
    // Asks to quit: quits unless the quit guard refuses. True when quitting.
    bool terminate();
    // The system's termination signal: quits; a running Freestand session is ended first, for at
    // most kSessionEndGrace.
    void terminateOnSignal();

    void menuClicked(QObject* sender);

    bool freestandPolling() const { return m_freestandPolling; }
    void setFreestandPolling(bool polling);

    const QString& dataFolder() const { return m_services.dataFolder; }
    QString chartImagesFolder() const;
    QString hotSpotImagesFolder() const;

    const ApplicationMenu& menu() const { return m_menu; }
    ZRMainWindowController* mainWindowController() const { return m_mainWindowController.get(); }

private:
    void connectMenu();
    void showAbout();
    void terminateNow();

    Services m_services;
    ApplicationMenu m_menu;
    bool m_freestandPolling = false;
    std::unique_ptr<ZRMainWindowController> m_mainWindowController;
    std::unique_ptr<WindowController> m_settingsWindowController;
    bool m_terminated = false;
    bool m_terminateWhenSessionEnds = false;
    // Writes the start-up's settings once the main window is painted.
    std::unique_ptr<FirstPaintWatcher> m_startUpSaved;
};
