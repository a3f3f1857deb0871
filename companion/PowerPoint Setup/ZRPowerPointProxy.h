#pragma once

#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"
#include "PowerPoint Setup/ZRPowerPointProxyProtocol.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "PowerPoint Setup/ZRSlideContentOperations.h"
#include "PowerPoint Setup/ZRSlideInfo.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class Notification;
class ZRChartGenerator;
class ZRHotSpotPlotGenerator;
class NotificationCenter;
class ZRFileSystemProtocol;
class ZRLoggerProtocol;
class ZRPowerPointMonitor;
class ZRPowerPointUtility;
class ZRProgressDisplayProtocol;
class ZRScriptRunnerProtocol;
class ZRSettingsController;
class ZRWebAddinBetaConverterProtocol;
class ZRWordCloudGenerator;
class ZRWorkspaceProtocol;

// Posted when the companion considers the slide show running.
inline const NotificationName<void> kNotificationSlideShowStarted{QStringLiteral("ZRSlideShowStarted")};
// Posted just before the add-in is asked to refresh every slide.
inline const NotificationName<void> kNotificationRefreshStarted{QStringLiteral("ZRNotificationRefreshStarted")};

// Everything the companion tells PowerPoint: named macros of the add-in and a few plain
// scripts, each one synchronous run of the script runner on the calling thread, with no lock.
// The texts come from ZRPowerPointScripts and ZRPowerPointMacros; the slide content
// operations are those of ZRSlideContentOperations.
//
// The proxy also keeps the companion's picture of PowerPoint: the last slide information and
// presentation information, the theme colours and the slide-show flags, read and written
// from the add-in's threads, the main thread and the global queue. Flags are atomic, records
// and colours are kept under a mutex and handed out as copies.
//
// Slide shows start three ways: from the toolbar while the add-in reports no events (refresh,
// then "SendCurrentSlideInfo" with "StartSlideShow", whose answer runs the show), from the
// toolbar while it does (the show runs at once; the add-in's start report leads to the
// refresh), and from PowerPoint (refresh, then the slide information is posted again 0.5 s
// after the show counts as running).
class ZRPowerPointProxy final : public ZRSlideContentOperations, public ZRPowerPointProxyProtocol
{
public:
    // What the proxy works with, set by the composition root (or a test). Every pointer is needed;
    // without startSocketServer the add-in is told to use the message port, without
    // makeBetaConverter beta presentations are not converted.
    struct Services {
        ZRScriptRunnerProtocol* runner = nullptr;
        ZRPowerPointUtility* utility = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRWorkspaceProtocol* workspace = nullptr;
        ZRFileSystemProtocol* fileSystem = nullptr;
        NotificationCenter* center = nullptr;
        ZRLoggerProtocol* logger = nullptr;
        ZRChartGenerator* chartGenerator = nullptr;
        ZRHotSpotPlotGenerator* hotSpotPlotGenerator = nullptr;
        // Starts the add-in socket server on a port; true when it listens. The messenger's.
        std::function<bool(int port)> startSocketServer;
        // The application's resource folder.
        QString resourceFolder;
        ZRWordCloudGenerator* wordCloudGenerator = nullptr;
        // Where word-cloud pictures are written.
        QString wordCloudFolder;
        // The modal progress window of the slide-show refresh, made on the main thread at start-up.
        ZRProgressDisplayProtocol* progressDisplay = nullptr;
        // How many screens are attached.
        std::function<int()> screenCount;
        // Makes the converter of presentations made with the beta web add-in.
        std::function<std::unique_ptr<ZRWebAddinBetaConverterProtocol>()> makeBetaConverter;
    };

    static inline const QString kAddInFileName = QStringLiteral("VelamaxAddIn.ppam");

    explicit ZRPowerPointProxy(Services services);
    ~ZRPowerPointProxy() override;
    ZRPowerPointProxy(const ZRPowerPointProxy&) = delete;
    ZRPowerPointProxy& operator=(const ZRPowerPointProxy&) = delete;

    // The composition root's.
    static ZRPowerPointProxy& sharedProxy();

    // Runs a macro of the add-in; false when the runner could not start or failed.
    bool runScript(const QString& script, const QStringList& parameters);
    bool runScript(const ZRPowerPointMacro& macro) override;
    // Runs a complete script text; false when the runner could not start or failed.
    bool runScriptFromString(const QString& script);

    // The slide-show window's x, y, width and height, or the zero rectangle.
    QRectF getPresentationBounds();

    // Starts the socket server, registers and loads the add-in (starting PowerPoint when
    // needed), sends the start-up macros and starts the PowerPoint monitor. Blocks on every
    // script, so the start-up runs it off the main thread.
    bool launchPowerPoint();
    // From holdScripts() on, the scripts that windows ask for as they become key or active
    // (runOrHoldScript, bringPowerPointToFront) wait, until releaseHeldScripts() runs them in
    // order on its calling thread; the start-up holds them while PowerPoint is launched.
    void holdScripts();
    void releaseHeldScripts();
    // Runs the macro now; false when it failed, or when it is held.
    bool runOrHoldScript(const ZRPowerPointMacro& macro);
    void bringPowerPointToFront();
    void activatePowerPoint();
    // The caller puts left, top, right and bottom into x, y, width and height.
    void setPresentationWindowBounds(const QRectF& bounds);

    // Main thread. fromPowerPoint: PowerPoint started the show, otherwise the toolbar asked.
    void startSlideShow(bool fromPowerPoint);
    // Main thread. Refreshes every slide behind the modal progress window.
    void startRefreshForSlideshow(bool fromPowerPoint) override;
    // Runs the slide show and goes to the slide; an index below 1 stays at the slide shown.
    void runSlideShow(qint64 withSlideIndex);
    void notificationCallback(const Notification& notification);

    bool eventsSupported() const { return m_eventsSupported; }
    void setEventsSupported(bool supported) override { m_eventsSupported = supported; }
    // A slide-show start is under way; result-slide charts are not redrawn meanwhile.
    bool slideShowStarting() const override { return m_slideShowStarting; }
    void setSlideShowStarting(bool starting) override { m_slideShowStarting = starting; }
    bool slideShowRunning() const { return m_slideShowRunning; }
    void setSlideShowRunning(bool running) { m_slideShowRunning = running; }
    bool sendCurrentSlideInfoNotification() const { return m_sendCurrentSlideInfoNotification; }
    void setSendCurrentSlideInfoNotification(bool send) override { m_sendCurrentSlideInfoNotification = send; }
    bool slideShowStartedFromToolbar() const { return m_slideShowStartedFromToolbar; }

    std::optional<ZRSlideInfo> currentSlideInfo() const;
    std::optional<ZRPresentationInfoWrapper> currentPresentationInfo() const;
    QList<QColor> chartColors() const;
    // Also the scheme colours of the chart and word-cloud generators.
    void setChartColors(const QList<QColor>& colors);
    QColor labelColor() const;
    void setLabelColor(const QColor& color);

    ZRPowerPointMonitor* powerPointMonitor() const { return m_powerPointMonitor.get(); }
    ZRWebAddinBetaConverterProtocol* qmxBetaConverter() const;

private:
    void settingChanged(const Notification& notification);
    void sendUseSocket();
    QString addInPathToRegister(const QString& bundleAddIn);
    bool isPowerPointRunning() const;
    void sendStartUpMacros();
    bool runOrHoldScriptFromString(const QString& script);
    static ZRSlideContentOperations::Services contentServices(const Services& services);
    void observeNotifications();
    void themeColorsReceived(const Notification& notification);
    void slideInfoReceived(const Notification& notification);
    void presentationInfoReceived(const Notification& notification);
    void refreshFinished(const Notification& notification);
    void repostSlideInfoLater();
    ZRProgressDisplayProtocol& progressDisplay() const;

    Services m_services;
    std::unique_ptr<ZRPowerPointMonitor> m_powerPointMonitor;
    std::unique_ptr<ZRWebAddinBetaConverterProtocol> m_qmxBetaConverter;
    std::atomic<bool> m_eventsSupported = false;
    std::atomic<bool> m_slideShowStarting = false;
    std::atomic<bool> m_slideShowRunning = false;
    std::atomic<bool> m_sendCurrentSlideInfoNotification = false;
    std::atomic<bool> m_slideShowStartedFromToolbar = false;
    std::atomic<bool> m_socketServerListening = false;
    std::mutex m_heldScriptsMutex;
    bool m_holdingScripts = false;
    QStringList m_heldScripts;
    mutable std::mutex m_stateMutex;
    std::optional<ZRSlideInfo> m_currentSlideInfo;
    std::optional<ZRPresentationInfoWrapper> m_currentPresentationInfo;
    QList<QColor> m_chartColors;
    QColor m_labelColor = Qt::black;
    // Work queued on the main thread checks it; work on other threads holds it, and the
    // destructor waits until that work has let go.
    LifetimeGuard m_lifetime;
    std::vector<ObserverToken> m_notificationTokens;
    ObserverToken m_settingsToken;
};
