#pragma once

#include "ObserverToken.h"
#include "ZRPowerPointMacro.h"
#include "ZRSlideContentOperations.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class Notification;
class ZRChartGenerator;
class ZRHotSpotPlotGenerator;
class NotificationCenter;
class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRPowerPointMonitor;
class ZRPowerPointUtility;
class ZRScriptRunnerProtocol;
class ZRSettingsController;
class ZRWordCloudGenerator;
class ZRWorkspaceProtocol;

// Everything the companion tells PowerPoint: named macros of the add-in and a few plain
// scripts, each one synchronous run of the script runner on the calling thread, with no lock.
// The texts come from ZRPowerPointScripts and ZRPowerPointMacros; the slide content
// operations are those of ZRSlideContentOperations.
class ZRPowerPointProxy final : public ZRSlideContentOperations
{
public:
    // What the proxy works with; each defaults to the process-wide one.
    struct Services {
        Services();

        ZRScriptRunnerProtocol* runner;
        ZRPowerPointUtility* utility;
        ZRSettingsController* settings;
        ZRWorkspaceProtocol* workspace;
        ZRFileSystemProtocol* fileSystem;
        NotificationCenter* center;
        ZRLoggerProtocol* logger;
        ZRChartGenerator* chartGenerator;
        ZRHotSpotPlotGenerator* hotSpotPlotGenerator;
        // Starts the add-in socket server on a port; true when it listens. The messenger's.
        std::function<bool(int port)> startSocketServer;
        // The application's resource folder.
        QString resourceFolder;
        ZRWordCloudGenerator* wordCloudGenerator;
        // Where word-cloud pictures are written.
        QString wordCloudFolder;
    };

    static inline const QString kAddInFileName = QStringLiteral("VelamaxAddIn.ppam");

    explicit ZRPowerPointProxy(Services services = {});
    ~ZRPowerPointProxy();
    ZRPowerPointProxy(const ZRPowerPointProxy&) = delete;
    ZRPowerPointProxy& operator=(const ZRPowerPointProxy&) = delete;

    static ZRPowerPointProxy& sharedProxy();

    // Runs a macro of the add-in; false when the runner could not start or failed.
    bool runScript(const QString& script, const QStringList& parameters);
    bool runScript(const ZRPowerPointMacro& macro) override;
    // Runs a complete script text; false when the runner could not start or failed.
    bool runScriptFromString(const QString& script);

    // The slide-show window's x, y, width and height, or the zero rectangle.
    QRectF getPresentationBounds();

    // Starts the socket server, registers and loads the add-in (starting PowerPoint when
    // needed), sends the start-up macros and starts the PowerPoint monitor.
    bool launchPowerPoint();
    void bringPowerPointToFront();
    void activatePowerPoint();
    // The caller puts left, top, right and bottom into x, y, width and height.
    void setPresentationWindowBounds(const QRectF& bounds);

    bool slideShowRunning() const { return m_slideShowRunning; }
    void setSlideShowRunning(bool running) { m_slideShowRunning = running; }
    ZRPowerPointMonitor* powerPointMonitor() const { return m_powerPointMonitor.get(); }

private:
    void settingChanged(const Notification& notification);
    void sendUseSocket();
    QString addInPathToRegister(const QString& bundleAddIn);
    bool isPowerPointRunning() const;
    void sendStartUpMacros();
    static ZRSlideContentOperations::Services contentServices(const Services& services);

    Services m_services;
    std::unique_ptr<ZRPowerPointMonitor> m_powerPointMonitor;
    std::atomic<bool> m_slideShowRunning = false;
    std::atomic<bool> m_socketServerListening = false;
    ObserverToken m_settingsToken;
};
