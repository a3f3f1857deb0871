/*
 * Drives PowerPoint through scripts, many of which call the add-in's macros, and follows the
 * replies as notifications. launchPowerPoint starts the socket listener, registers the add-in and
 * sends the start-up macros; later replies reach notificationCallback, which hands them to the
 * matching method. A slide show start is a chain: startRefreshForSlideshow asks for presentation
 * info, its arrival triggers the slide refresh, and the refresh's end either leads to the show or,
 * with add-in events, marks it as running. Replies arrive on the receiving threads, so the current
 * slide, presentation and colours are guarded by m_stateMutex.
 */
#include "PowerPoint Setup/ZRPowerPointProxy.h"

#include "Alerts/ZRProgressDisplayProtocol.h"
#include "AppKit/ZRWorkspaceProtocol.h"
#include "AppleScript/ZRScriptRunnerProtocol.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointScripts.h"
#include "PowerPoint Setup/ZRPowerPointThemeColors.h"
#include "PowerPoint Setup/ZRRunningApplicationPowerPoint.h"
#include "PowerPoint Setup/ZRWebAddinBetaConverterProtocol.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKCharts/ZRWordCloudGenerator.h"
#include "ZKDataObjects/ZRFileSystemProtocol.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZRApplicationNotifications.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>

namespace {

const QString kSource = QStringLiteral("ZRPowerPointProxy");
const QString kMessageHandlerFolderName = QStringLiteral("powerpoint-web-add-in-message-handler.1.1.0");
// PowerPoint versions above this one read the add-in from its own add-in folder.
constexpr int kLastVersionReadingTheBundleAddIn = 4;
// The older product's operating-system tag of presentations that need no conversion.
const QString kTessaronMacOS = QStringLiteral("6");
constexpr std::chrono::milliseconds kSlideInfoRepostDelay{500};

// A decimal integer with an optional sign and nothing else; none when it does not fit.
std::optional<qint64> decimalInteger(const QString& text)
{
    // The pattern comes first because toLongLong by itself would accept surrounding spaces. "+12"
    // gives 12 and "-7" gives -7, while an empty text, " 12" and "1.5" give none.
    static const QRegularExpression kInteger(QStringLiteral("^[+-]?[0-9]+$"));
    if (!kInteger.match(text).hasMatch())
        return std::nullopt;
    // Catches digits that match the pattern but overflow 64 bits, such as 9223372036854775808.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

// The base is initialised before the members, so contentServices takes its share from the
// parameter before the move empties it.
ZRPowerPointProxy::ZRPowerPointProxy(Services services)
    : ZRSlideContentOperations(contentServices(services))
    , m_services(std::move(services))
{
    observeNotifications();
    m_settingsToken = m_services.center->addObserver(
        kNotificationSettingChanged, [this](const Notification& notification) { settingChanged(notification); });
}

// The observers go first, so no further notification calls in. Ending the lifetime then makes the
// handles expire, and tasks still queued with one do nothing when their turn comes.
ZRPowerPointProxy::~ZRPowerPointProxy()
{
    m_settingsToken = {};
    m_notificationTokens.clear();
    m_lifetime.end();
}

ZRSlideContentOperations::Services ZRPowerPointProxy::contentServices(const Services& services)
{
    // Filled by position, so the order must match the fields of the base's Services.
    return {services.chartGenerator, services.wordCloudGenerator, services.settings, services.fileSystem,
            services.logger,         services.wordCloudFolder};
}

// One callback serves all these names, so a name added here also needs a branch in
// notificationCallback.
void ZRPowerPointProxy::observeNotifications()
{
    const QStringList names{kNotificationThemeColors,
                            kNotificationSlideInfo,
                            kNotificationRefreshFinished,
                            kNotificationPresentationInfo,
                            kNotificationApplicationDidBecomeActive,
                            kNotificationSlideShowStarted,
                            kNotificationSlideShowEnded};
    for (const QString& name : names)
        m_notificationTokens.push_back(m_services.center->addObserver(
            name, [this](const Notification& notification) { notificationCallback(notification); }));
}

// Runs at once, even while scripts are being held; runOrHoldScript is the variant that waits.
bool ZRPowerPointProxy::runScript(const QString& script, const QStringList& parameters)
{
    return runScriptFromString(
        ZRPowerPointScripts::macroScript(m_services.utility->applicationName(), script, parameters));
}

bool ZRPowerPointProxy::runScript(const ZRPowerPointMacro& macro)
{
    return runScript(macro.name, macro.parameters);
}

bool ZRPowerPointProxy::runScriptFromString(const QString& script)
{
    return m_services.runner->runScript(script).succeeded();
}

// Affects the two runOrHold methods until releaseHeldScripts has emptied the queue.
void ZRPowerPointProxy::holdScripts()
{
    const std::lock_guard lock(m_heldScriptsMutex);
    m_holdingScripts = true;
}

void ZRPowerPointProxy::releaseHeldScripts()
{
    // Scripts asked for while the held ones run are held too, so the order stays.
    for (;;) {
        QStringList scripts;
        {
            const std::lock_guard lock(m_heldScriptsMutex);
            // The flag is cleared under the same lock that finds the queue empty. Otherwise a
            // script could be queued between the two steps and stay there unrun.
            if (m_heldScripts.isEmpty()) {
                m_holdingScripts = false;
                return;
            }
            // The batch is taken out under the lock and run without it, so other threads can queue
            // scripts meanwhile; the next round picks those up.
            scripts.swap(m_heldScripts);
        }
        for (const QString& script : std::as_const(scripts))
            runScriptFromString(script);
    }
}

bool ZRPowerPointProxy::runOrHoldScript(const ZRPowerPointMacro& macro)
{
    return runOrHoldScriptFromString(
        ZRPowerPointScripts::macroScript(m_services.utility->applicationName(), macro.name, macro.parameters));
}

// False means either held or failed, so a caller cannot tell the two apart by the result. The
// script runs after the lock is released, so a slow one does not block other callers.
bool ZRPowerPointProxy::runOrHoldScriptFromString(const QString& script)
{
    {
        const std::lock_guard lock(m_heldScriptsMutex);
        if (m_holdingScripts) {
            m_heldScripts << script;
            return false;
        }
    }
    return runScriptFromString(script);
}

// A failed script gives an empty rectangle.
QRectF ZRPowerPointProxy::getPresentationBounds()
{
    const ZRScriptRunResult result = m_services.runner->runScript(
        ZRPowerPointScripts::presentationBoundsScript(m_services.utility->applicationName()));
    return result.succeeded() ? ZRPowerPointScripts::presentationBoundsFromOutput(result.standardOutput) : QRectF();
}

// The order matters. The listener is tried first because sendUseSocket later tells the add-in
// whether to use it, and the add-in is registered before the start-up macros, which call into it.
// A missing PowerPoint, a missing add-in file or a failed registration returns false; a listener
// that does not start is logged and the launch goes on.
bool ZRPowerPointProxy::launchPowerPoint()
{
    if (!m_services.utility->isPowerPointInstalled()) {
        const QString title =
            QCoreApplication::translate("ZRPowerPointProxy", "PowerPoint Cannot Be Found", "alert title");
        const QString message = QCoreApplication::translate(
            "ZRPowerPointProxy",
            "The system was unable to locate PowerPoint. Please make sure it is installed and try again.",
            "alert message");
        // An alert is a window: from the start-up's thread it is shown on the main thread.
        if (Dispatch::isMainThread())
            ZRAlertHandler::showAlert(title, message);
        else
            Dispatch::main().async([title, message] { ZRAlertHandler::showAlert(title, message); });
        return false;
    }

    const int port = m_services.settings->systemSettings().powerPointSocketPort();
    // Without a startSocketServer function the result is false, as with a port that could not be
    // opened.
    m_socketServerListening = m_services.startSocketServer && m_services.startSocketServer(port);
    if (!m_socketServerListening) {
        m_services.logger->log(QStringLiteral("Socket server not listening on port ") + QString::number(port)
                                   + QStringLiteral(", the add-in is told to use the message port"),
                               kSource, ZRLogLevel::error);
    }

    const QString bundleAddIn = m_services.resourceFolder + u'/' + kAddInFileName;
    if (!QFileInfo(bundleAddIn).isFile())
        return false;
    const QString addInPath = addInPathToRegister(bundleAddIn);

    const bool running = isPowerPointRunning();
    if (running)
        m_services.logger->log(QStringLiteral("PowerPoint is already running, registering add-in"), kSource,
                               ZRLogLevel::progress);
    if (!runScriptFromString(
            ZRPowerPointScripts::registerAddInScript(m_services.utility->applicationName(), addInPath, running))) {
        m_services.logger->log(QStringLiteral("Error registering add-in ") + addInPath, kSource, ZRLogLevel::error);
        return false;
    }

    sendStartUpMacros();
    m_services.chartGenerator->setChartImagesDirectory(ZRGlobalPaths::powerPoint2016ChartsDirectory());
    m_services.hotSpotPlotGenerator->setImagesDirectory(ZRGlobalPaths::powerPoint2016ChartsDirectory());
    // Made after the registration has succeeded, so a failed launch does not start the watch. A
    // repeated launch replaces the monitor rather than adding a second one.
    m_powerPointMonitor =
        std::make_unique<ZRPowerPointMonitor>(*m_services.workspace, *m_services.utility, *m_services.center);
    return true;
}

// Version 4 and below gets the bundle's own path. From 5 on the add-in is copied to the add-in
// folder, which is created first, and the copy's path is returned; if the copy fails, the bundle's
// path is used, so there is still a path to register.
QString ZRPowerPointProxy::addInPathToRegister(const QString& bundleAddIn)
{
    if (m_services.utility->powerPointVersion() <= kLastVersionReadingTheBundleAddIn)
        return bundleAddIn;
    m_services.utility->prepareAddInFolders();
    m_services.fileSystem->createDirectory(ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory(), true,
                                           ZRDirectoryAccess::ownerOnly);
    m_services.fileSystem->createDirectory(ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory(), true,
                                           ZRDirectoryAccess::ownerOnly);
    const QString copy = ZRGlobalPaths::powerPoint2016VelamaxAddInDirectory() + u'/' + kAddInFileName;
    return m_services.fileSystem->copyItem(bundleAddIn, copy) ? copy : bundleAddIn;
}

bool ZRPowerPointProxy::isPowerPointRunning() const
{
    const QList<ZRRunningApplication> applications = m_services.workspace->runningApplications();
    return std::any_of(applications.cbegin(), applications.cend(), [this](const ZRRunningApplication& application) {
        return isCompatibleVersionOfPowerPoint(application, *m_services.utility);
    });
}

// The channel is settled first, so the theme colours asked for at the end are already reported
// over it. The results are not checked: a macro that fails does not stop the ones after it.
void ZRPowerPointProxy::sendStartUpMacros()
{
    sendUseSocket();
    // The check is on the resource folder, not on the handler's folder inside it; without a
    // resource folder an empty path is sent.
    const QString messageHandlerFolder = QFileInfo(m_services.resourceFolder).isDir()
        ? m_services.resourceFolder + u'/' + kMessageHandlerFolderName
        : QString();
    runScript(
        ZRPowerPointMacros::setPaths(messageHandlerFolder, ZRGlobalPaths::powerPoint2016HotSpotImagesDirectory()));
    runScript(ZRPowerPointMacros::setShapeDescriptionText());
    runScript(ZRPowerPointMacros::setPresentationInfo(fullVersion()));
    runScript(ZRPowerPointMacros::sendThemeColors(kActionInitialize));
}

// Sent at start-up and again when the setting changes. With the setting on but no listener, the
// add-in is told false; the port number goes along either way.
void ZRPowerPointProxy::sendUseSocket()
{
    // Without a listener the add-in's reports could only arrive through the message port.
    const bool useSocket = m_services.settings->softwareSettings().usePowerPointSockets() && m_socketServerListening;
    runScript(
        ZRPowerPointMacros::setUseSocket(useSocket, m_services.settings->systemSettings().powerPointSocketPort()));
}

// The new value is read from the settings, not from the notification, so it must be stored before
// the notification is posted. A missing group or key reads as an empty text and matches nothing.
void ZRPowerPointProxy::settingChanged(const Notification& notification)
{
    const QVariantMap& info = notification.userInfo();
    if (info.value(QStringLiteral("group")).toString() == QStringLiteral("software")
        && info.value(QStringLiteral("key")).toString() == QStringLiteral("usePowerPointSockets"))
        sendUseSocket();
}

// Runs when this application becomes active. During a slide show it does nothing, and while
// scripts are held it waits in the queue.
void ZRPowerPointProxy::bringPowerPointToFront()
{
    if (!m_slideShowRunning)
        runOrHoldScriptFromString(ZRPowerPointScripts::frontWindowScript(m_services.utility->applicationName()));
}

void ZRPowerPointProxy::activatePowerPoint()
{
    runScriptFromString(ZRPowerPointScripts::activateScript(m_services.utility->applicationName()));
}

void ZRPowerPointProxy::setPresentationWindowBounds(const QRectF& bounds)
{
    runScriptFromString(ZRPowerPointScripts::windowBoundsScript(m_services.utility->applicationName(), bounds));
}

// Returns a copy made under the lock, so a message arriving on another thread does not change what
// the caller holds.
std::optional<ZRSlideInfo> ZRPowerPointProxy::currentSlideInfo() const
{
    std::lock_guard lock(m_stateMutex);
    return m_currentSlideInfo;
}

std::optional<ZRPresentationInfoWrapper> ZRPowerPointProxy::currentPresentationInfo() const
{
    std::lock_guard lock(m_stateMutex);
    return m_currentPresentationInfo;
}

QList<QColor> ZRPowerPointProxy::chartColors() const
{
    std::lock_guard lock(m_stateMutex);
    return m_chartColors;
}

// The lock covers just the member; the generators are called after it is released.
void ZRPowerPointProxy::setChartColors(const QList<QColor>& colors)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_chartColors = colors;
    }
    m_services.chartGenerator->setSchemeColors(colors);
    m_services.wordCloudGenerator->setSchemeColors(colors);
}

QColor ZRPowerPointProxy::labelColor() const
{
    std::lock_guard lock(m_stateMutex);
    return m_labelColor;
}

void ZRPowerPointProxy::setLabelColor(const QColor& color)
{
    std::lock_guard lock(m_stateMutex);
    m_labelColor = color;
}

ZRProgressDisplayProtocol& ZRPowerPointProxy::progressDisplay() const
{
    return *m_services.progressDisplay;
}

// The proxy keeps ownership. The result is null until a message with presentationInfo set has
// arrived and a converter could be made.
ZRWebAddinBetaConverterProtocol* ZRPowerPointProxy::qmxBetaConverter() const
{
    std::lock_guard lock(m_stateMutex);
    return m_qmxBetaConverter.get();
}

// There are two orders. Without add-in events, or when PowerPoint began the start, the slides are
// refreshed first. Otherwise the show is run at once, and the add-in's report of it brings the
// refresh.
void ZRPowerPointProxy::startSlideShow(bool fromPowerPoint)
{
    m_slideShowStarting = true;
    m_sendCurrentSlideInfoNotification = false;
    if (!m_eventsSupported || fromPowerPoint) {
        // The task may run after the proxy is gone, so the handle is tested before this is used.
        Dispatch::main().async([this, alive = m_lifetime.handle(this), fromPowerPoint] {
            if (!alive.expired())
                startRefreshForSlideshow(fromPowerPoint);
        });
        return;
    }
    // The add-in reports the start itself, and the refresh follows from that report.
    m_slideShowStartedFromToolbar = true;
    const std::optional<ZRSlideInfo> info = currentSlideInfo();
    // A missing, empty or unreadable index becomes 0, which runSlideShow takes as no particular
    // slide; "4" becomes 4.
    const qint64 slideIndex = info && !info->slideIndex.isEmpty() ? decimalInteger(info->slideIndex).value_or(0) : 0;
    runSlideShow(slideIndex);
}

// The macros are sent from the progress display's callback, which holds a handle because the proxy
// may have gone by the time it is called.
void ZRPowerPointProxy::startRefreshForSlideshow(bool fromPowerPoint)
{
    const QString text = QCoreApplication::translate("ZRPowerPointProxy", "Refreshing Slides", "progress text");
    progressDisplay().showModalProgress(text, [handle = m_lifetime.handle(this), fromPowerPoint] {
        ZRPowerPointProxy* alive = handle.alive();
        if (!alive)
            return;
        ZRPowerPointProxy& proxy = *alive;
        // True only for a show that PowerPoint itself began. A toolbar start also comes back as a
        // report from PowerPoint, and m_slideShowStartedFromToolbar tells the two apart.
        proxy.m_sendCurrentSlideInfoNotification = fromPowerPoint && !proxy.m_slideShowStartedFromToolbar;
        proxy.runScript(ZRPowerPointMacros::sendThemeColors(kActionRefreshRequestThemeColors));
        // The action travels the whole chain: it returns with the presentation info, is passed on
        // to refreshSlides, and is what refreshFinished looks for.
        proxy.runScript(ZRPowerPointMacros::getPresentationInfo(kActionStartSlideShowRefresh));
    });
}

void ZRPowerPointProxy::runSlideShow(qint64 withSlideIndex)
{
    // Presenter view needs two screens or more; without a screenCount function it is off.
    const bool presenterView = m_services.screenCount && m_services.screenCount() >= 2;
    runScriptFromString(ZRPowerPointScripts::runSlideShowScript(m_services.utility->applicationName(), presenterView));
    // Slides count from 1; without a slide the show stays where PowerPoint starts it.
    if (withSlideIndex >= 1)
        runScript(ZRPowerPointMacros::goToSlide(withSlideIndex));
}

// Runs on the posting thread. kNotificationSlideShowStarted is also posted by this class, so that
// post comes back here and clears m_slideShowStarting before it returns.
void ZRPowerPointProxy::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationThemeColors)
        themeColorsReceived(notification);
    else if (name == kNotificationSlideInfo)
        slideInfoReceived(notification);
    else if (name == kNotificationPresentationInfo)
        presentationInfoReceived(notification);
    else if (name == kNotificationApplicationDidBecomeActive)
        bringPowerPointToFront();
    else if (name == kNotificationSlideShowStarted)
        m_slideShowStarting = false;
    else if (name == kNotificationSlideShowEnded)
        m_slideShowRunning = false;
    else if (name == kNotificationRefreshFinished)
        refreshFinished(notification);
}

void ZRPowerPointProxy::themeColorsReceived(const Notification& notification)
{
    const auto* themeColors = notification.object(kNotificationThemeColors);
    if (!themeColors)
        return;
    setChartColors(themeColors->chartColors);
    setLabelColor(themeColors->labelColor);
    // setLabelColor just stores the colour, unlike setChartColors, so the chart generator is told
    // here.
    m_services.chartGenerator->setLabelColor(themeColors->labelColor);
}

// Any slide info becomes the current one, but a show starts only for kActionStartSlideShow, which
// refreshFinished requests when the add-in has no events.
void ZRPowerPointProxy::slideInfoReceived(const Notification& notification)
{
    const auto* received = notification.object(kNotificationSlideInfo);
    if (!received)
        return;
    const ZRSlideInfo info = *received;
    {
        std::lock_guard lock(m_stateMutex);
        m_currentSlideInfo = info;
    }
    if (info.action != kActionStartSlideShow)
        return;
    const std::optional<qint64> slideIndex = decimalInteger(info.slideIndex);
    // An index such as "0" or "abc" is stored above but starts no show.
    if (!slideIndex || *slideIndex < 1)
        return;
    runSlideShow(*slideIndex);
    // An add-in with events reports the start itself. Without them PowerPoint is activated and the
    // add-in is told by macro.
    if (!m_eventsSupported) {
        activatePowerPoint();
        runScript(ZRPowerPointMacros::slideShowStarted());
    }
    // Set before the post because observers run inside it, and bringPowerPointToFront must already
    // leave the windows alone.
    m_slideShowRunning = true;
    m_services.center->post(kNotificationSlideShowStarted);
}

// The message decides between two paths. With presentationInfo set, the beta add-in's slide data
// is requested and the method ends without a refresh. Otherwise a conversion is run if needed and
// the slides are refreshed under the action received.
void ZRPowerPointProxy::presentationInfoReceived(const Notification& notification)
{
    const auto* received = notification.object(kNotificationPresentationInfo);
    if (!received)
        return;
    const ZRPresentationInfoWrapper info = *received;
    ZRWebAddinBetaConverterProtocol* converter = nullptr;
    {
        std::lock_guard lock(m_stateMutex);
        m_currentPresentationInfo = info;
        // This check only updates the stored info; no macro follows.
        if (info.action == kActionTaskPanePresentationCheck)
            return;
        if (info.presentationInfo) {
            // Made once, under the lock, so two messages arriving together cannot each create a
            // converter. The bare pointer is used after the lock is released and relies on the
            // proxy keeping the converter.
            if (!m_qmxBetaConverter && m_services.makeBetaConverter)
                m_qmxBetaConverter = m_services.makeBetaConverter();
            converter = m_qmxBetaConverter.get();
        }
    }
    if (info.presentationInfo) {
        if (converter)
            converter->clearConvertedSlides();
        runScript(ZRPowerPointMacros::sendBetaAddInSlideData());
        return;
    }
    // Conversion comes before the refresh, so the refresh works on converted slides. Without
    // tessaronPresentationInfo there is nothing to compare and the step is skipped.
    if (info.tessaronPresentationInfo && info.tessaronPresentationInfo->zkOS != kTessaronMacOS)
        runScript(ZRPowerPointMacros::convertPCSlides());
    // Posted before the macro is sent, so observers hear of the start before the add-in can report
    // the end.
    m_services.center->post(kNotificationRefreshStarted);
    runScript(ZRPowerPointMacros::refreshSlides(info.action));
}

// Refreshes run for other actions end here; the rest belongs to the slide show chain alone.
void ZRPowerPointProxy::refreshFinished(const Notification& notification)
{
    const auto* action = notification.object(kNotificationRefreshFinished);
    if (!action || *action != kActionStartSlideShowRefresh)
        return;
    // This method runs on the thread that received the message, while the progress display is a
    // window and is hidden on the main thread.
    Dispatch::main().async([this, alive = m_lifetime.handle(this)] {
        if (!alive.expired())
            progressDisplay().hideModalProgress();
    });
    if (!m_eventsSupported) {
        // The action comes back with the slide info, and slideInfoReceived then runs the show from
        // that slide.
        runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionStartSlideShow));
        runScript(ZRPowerPointMacros::sendSelectedSlides());
    } else {
        // With events the show was started before the refresh, so it is marked as running here
        // instead of being run again.
        m_slideShowRunning = true;
        m_services.center->post(kNotificationSlideShowStarted);
        if (m_sendCurrentSlideInfoNotification)
            repostSlideInfoLater();
    }
    // Reset for the next start; left set, it would make a show begun in PowerPoint look like a
    // toolbar start.
    m_slideShowStartedFromToolbar = false;
}

// Repeats the slide info known at the time of the call, half a second later. The changed action
// matters: with kActionStartSlideShow the repeat would make slideInfoReceived run the show again.
void ZRPowerPointProxy::repostSlideInfoLater()
{
    std::optional<ZRSlideInfo> info = currentSlideInfo();
    if (!info)
        return;
    info->action = kActionPowerPointEvent;
    Dispatch::global().asyncAfter(kSlideInfoRepostDelay, [proxy = m_lifetime.handle(this), info = *info] {
        // The lock is held through the post, since this runs on a background thread while the
        // proxy may be going away.
        if (const auto held = proxy.lock())
            held->m_services.center->post(kNotificationSlideInfo, info);
    });
}
