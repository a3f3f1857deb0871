/*
 * Receives the add-in's messages over two channels, a TCP server and a message port, and turns
 * them into notifications or direct actions. Port bytes are decoded to text first, socket messages
 * arrive as text, and both meet in handleMessageFromPort, which picks the case by number. Record
 * messages are split into fields, checked for a minimum count and posted on the receiving thread;
 * alerts and the slide show refresh are queued to the main thread. Since both channels can deliver
 * at once, the proxy and the heard handler sit behind mutexes of their own and are copied out
 * before use.
 */
#include "PowerPoint Setup/ZRPowerPointMessenger.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRPowerPointMessageType.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxyProtocol.h"
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"
#include "PowerPoint Setup/ZRPowerPointThemeColors.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "PowerPoint Setup/ZRSlideInfo.h"
#include "PowerPoint Setup/ZRWebAddInBetaSlideData.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporting.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <utility>

namespace {

const QString kSource = QStringLiteral("ZRPowerPointMessenger");

} // namespace

// The server gets a lifetime handle, not a bare pointer, so it can tell when the messenger has
// gone. The port is made in the body because its thread may deliver a message as soon as it
// starts, and the members its callbacks use must be constructed by then.
ZRPowerPointMessenger::ZRPowerPointMessenger(const QString& messagePortFolder, NotificationCenter& center,
                                             ZRSettingsController& settings, ZRAnalyticsReporting& analyticsReporter,
                                             ZRLoggerProtocol& logger)
    : m_center(center)
    , m_settings(settings)
    , m_analyticsReporter(analyticsReporter)
    , m_logger(logger)
    , m_socketServer(std::make_unique<ZRPowerPointSocketServer>(logger))
{
    m_socketServer->setDelegate(m_lifetime.handle<ZRPowerPointSocketServerDelegate>(this));
    createMessagePort(messagePortFolder, m_settings.systemSettings().webAddInIdentifier());
}

ZRPowerPointMessenger::~ZRPowerPointMessenger()
{
    // Both channels end before the rest of the messenger, so no message finds it half gone.
    m_lifetime.end();
    // Members are destroyed in reverse order of declaration, which would take the proxy, the
    // handler and their mutexes away before the server. The explicit reset puts the server first.
    m_socketServer.reset();
    m_messagePort.reset();
}

void ZRPowerPointMessenger::stop()
{
    m_socketServer->shutdown();
    if (m_messagePort)
        m_messagePort->stop();
    // Cleared after both channels have ended, so a message still being handled during the shutdown
    // finds its proxy.
    setProxy(nullptr);
}

void ZRPowerPointMessenger::setProxy(std::shared_ptr<ZRPowerPointProxyProtocol> proxy)
{
    std::lock_guard lock(m_proxyMutex);
    m_proxy = std::move(proxy);
}

void ZRPowerPointMessenger::setAddInHeardHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_addInHeardMutex);
    m_addInHeardHandler = std::move(handler);
}

void ZRPowerPointMessenger::addInHeard() const
{
    // Copied under the lock and called after it, so a handler may itself call setAddInHeardHandler
    // without deadlocking. A call already under way goes on with its copy after a replacement.
    std::function<void()> handler;
    {
        std::lock_guard lock(m_addInHeardMutex);
        handler = m_addInHeardHandler;
    }
    if (handler)
        handler();
}

// Hands out a shared reference, so the proxy stays alive while the caller uses it even if setProxy
// replaces it meanwhile.
std::shared_ptr<ZRPowerPointProxyProtocol> ZRPowerPointMessenger::proxy() const
{
    std::lock_guard lock(m_proxyMutex);
    return m_proxy;
}

void ZRPowerPointMessenger::log(const QString& message)
{
    m_logger.log(message, kSource, ZRLogLevel::error);
}

// The port is kept only if it starts; otherwise it is destroyed on return and m_messagePort stays
// null. Its callbacks hold a bare this, which relies on the destructor resetting the port before
// the other members go.
void ZRPowerPointMessenger::createMessagePort(const QString& folder, const QString& name)
{
    auto port = std::make_unique<MessagePort>(
        folder, name,
        [this](std::int32_t messageID, const std::optional<QByteArray>& data) {
            handleMessagePortData(messageID, data);
        },
        [this](const QString& message) { log(message); });
    if (port->start())
        m_messagePort = std::move(port);
}

// Unreadable data still counts as hearing from the add-in, so both failure branches call
// addInHeard themselves. The good path leaves that to handleMessageFromPort, which keeps it to one
// call per message.
void ZRPowerPointMessenger::handleMessagePortData(std::int32_t messageID, const std::optional<QByteArray>& data)
{
    if (!data) {
        addInHeard();
        log(QStringLiteral("Error parsing message port data (%1)").arg(messageID));
        return;
    }
    // Stateless decoding reports a character cut off at the end as an error instead of waiting for
    // more bytes.
    auto decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(*data);
    if (decoder.hasError()) {
        addInHeard();
        log(QStringLiteral("Error converting message port data to string (%1)").arg(messageID));
        return;
    }
    // Done for the port alone: handleMessage passes socket text on unchanged.
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    handleMessageFromPort(messageID, text);
}

void ZRPowerPointMessenger::handleMessage(long long messageID, const QString& messageString)
{
    handleMessageFromPort(messageID, messageString);
}

// Serves both channels, despite its name. The handler is told before the number is checked, so a
// message with an unknown number also counts as contact, though it is then logged and dropped. The
// field counts below are minimums; longer messages are accepted.
void ZRPowerPointMessenger::handleMessageFromPort(long long messageID, const QString& messageString)
{
    addInHeard();
    const auto type = powerPointMessageTypeFromRawValue(messageID);
    if (!type) {
        log(QStringLiteral("Received message with unknown id: %1").arg(messageID));
        return;
    }
    using Type = ZRPowerPointMessageType;
    switch (*type) {
    case Type::slideInfo:
        // With 4 fields the message is logged and dropped; with 5 or more a ZRSlideInfo is posted.
        postRecord<ZRSlideInfo>(kNotificationSlideInfo, messageString, 5,
                                QStringLiteral("Received invalid slide info message: "));
        break;
    // Handled apart from postRecord because this record's fromFields also needs the software
    // settings.
    case Type::slideData: {
        const ZRMessageFields fields(messageString);
        if (fields.count() < 22)
            log(QStringLiteral("Received invalid slide data message: ") + messageString);
        else
            m_center.post(kNotificationSlideData, ZRSlideData::fromFields(fields, m_settings.softwareSettings()));
        break;
    }
    case Type::refreshFinished:
        // The whole text is the object, unsplit; the proxy compares it with the action it sent
        // along with the refresh.
        m_center.post(kNotificationRefreshFinished, messageString);
        break;
    case Type::themeColors:
        postRecord<ZRPowerPointThemeColors>(kNotificationThemeColors, messageString, 12,
                                            QStringLiteral("Received invalid theme color message: "));
        break;
    case Type::slideShowEnded:
        m_center.post(kNotificationSlideShowEnded);
        break;
    // No minimum applies here: the list posted has one entry for each field, in message order.
    case Type::selectedSlides: {
        const ZRMessageFields fields(messageString);
        QStringList guids;
        guids.reserve(fields.count());
        for (qsizetype i = 0; i < fields.count(); ++i)
            guids.append(fields.hyphenated(i));
        m_center.post(kNotificationSelectedSlides, guids);
        break;
    }
    case Type::presentation:
        postRecord<ZRPresentationInfoWrapper>(kNotificationPresentationInfo, messageString, 6,
                                              QStringLiteral("Received invalid ZK Presentation message: "));
        break;
    // Known numbers without an effect; having cases keeps them out of the unknown-id log.
    case Type::message9:
    case Type::message10:
        break;
    case Type::betaAddInSlideData:
        postRecord<ZRWebAddInBetaSlideData>(kNotificationBetaAddInSlideData, messageString, 7,
                                            QStringLiteral("Received invalid Beta Add-In slide data message: "));
        break;
    case Type::betaAddInSlideDataFinished:
        m_center.post(kNotificationBetaAddInSlideDataFinished);
        break;
    case Type::demotedSlides:
        showDemotedSlidesAlert(messageString);
        break;
    case Type::resultSlideGuids:
        // No log text is given, so a message of fewer than 2 fields is dropped silently.
        postRecord<ZRPowerPointResultSlideMessage>(kNotificationResultSlideGUIDs, messageString, 2);
        break;
    case Type::eventsAvailable:
        if (const auto target = proxy())
            target->setEventsSupported(true);
        else
            log(QStringLiteral("Received events available with no PowerPoint proxy"));
        break;
    case Type::slideShowStart:
        startSlideShowRefresh();
        break;
    case Type::slideSelectionChanged:
        m_center.post(kNotificationSlideSelectionChanged);
        break;
    case Type::colorSchemeChanged:
        m_center.post(kNotificationColorSchemeChanged);
        break;
    case Type::slideShowSlideChanged:
        m_center.post(kNotificationSlideShowSlideChanged);
        break;
    case Type::analyticsEnabled:
        // "True", "true" and "TRUE" switch reporting on; any other text, the empty one included,
        // switches it off.
        m_analyticsReporter.setReportingEnabled(messageString.compare(u"True", Qt::CaseInsensitive) == 0);
        break;
    case Type::powerPointEndPolling:
        m_center.post(kNotificationPowerPointEndPolling);
        break;
    case Type::horizontalChartUpdate: {
        const ZRMessageFields fields(messageString);
        // The count is tested first, so field 1 is read only when it exists. A missing or empty
        // second field drops the update without a log line.
        if (fields.count() >= 2 && !fields.text(1).isEmpty())
            m_center.post(kNotificationSlideHorizontalChartDataUpdated, ZRSlideHorizontalChartData::fromFields(fields));
        break;
    }
    case Type::hotSpotData:
        postRecord<ZRHotSpotQuestionData>(kNotificationHotSpotQuestionData, messageString, 3);
        break;
    }
}

// The name carries the record type, so pairing a notification with the wrong record does not
// compile. The field count is checked before fromFields runs, so a record is not built from a text
// that is too short.
template <typename Record>
void ZRPowerPointMessenger::postRecord(const NotificationName<Record>& name, const QString& messageString,
                                       qsizetype fieldsNeeded, const QString& invalidMessageLog)
{
    const ZRMessageFields fields(messageString);
    if (fields.count() < fieldsNeeded) {
        if (!invalidMessageLog.isEmpty())
            log(invalidMessageLog + messageString);
        return;
    }
    m_center.post(name, Record::fromFields(fields));
}

void ZRPowerPointMessenger::startSlideShowRefresh()
{
    const auto target = proxy();
    if (!target) {
        log(QStringLiteral("Received slide show start with no PowerPoint proxy"));
        return;
    }
    // Both flags are set on the receiving thread before the refresh is queued, so the refresh
    // finds them in place.
    target->setSlideShowStarting(true);
    target->setSendCurrentSlideInfoNotification(false);
    // The weak pointer keeps the queued task from prolonging the proxy's life; if the proxy is
    // gone by then, nothing runs.
    Dispatch::main().async([weakProxy = std::weak_ptr(target)] {
        if (const auto strongProxy = weakProxy.lock())
            strongProxy->startRefreshForSlideshow(true);
    });
}

// A comma in the list decides between singular and plural: "3" gives "Slide 3 is demoted", "3,5"
// gives "Slides 3,5 are demoted".
void ZRPowerPointMessenger::showDemotedSlidesAlert(const QString& slides)
{
    const bool several = slides.contains(u',');
    const QString title = several
        ? QCoreApplication::translate("ZRPowerPointMessenger", "Slides %1 are demoted",
                                      "demoted slide title, parameter is the list of slides that are demoted")
        : QCoreApplication::translate("ZRPowerPointMessenger", "Slide %1 is demoted",
                                      "demoted slide title, parameter is the slide number");
    const QString message = several
        ? QCoreApplication::translate("ZRPowerPointMessenger",
                                      "%1 requires Question Text, Answer Text, and a Chart to remain an interactive "
                                      "slide. Some slides require a table. These slides are no longer interactive.",
                                      "demoted slide message, parameter is the application name")
        : QCoreApplication::translate("ZRPowerPointMessenger",
                                      "%1 requires Question Text, Answer Text, and a Chart to remain an interactive "
                                      "slide. Some slides require a table. This slide is no longer interactive.",
                                      "demoted slide message, parameter is the application name");
    // The texts are filled in now and moved into the task, which therefore needs nothing of the
    // messenger when it runs on the main thread.
    Dispatch::main().async(
        [title = title.arg(slides), message = message.arg(kAppName)] { ZRAlertHandler::showAlert(title, message); });
}
