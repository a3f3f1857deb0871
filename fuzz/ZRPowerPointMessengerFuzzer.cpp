// Feeds arbitrary bytes to the messenger the way the add-in's two channels do: as a socket
// stream cut into frames, or as a message-port stream cut into length-prefixed messages, in
// reads of a size the input picks. Every message goes through the real id/text split and
// dispatch, so every record factory runs; the option parsers and the presentation-information
// reader also run on every field. Traps when a record that has a writer does not read back
// from what it writes.
#include "Foundation/MessagePort.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRMessageFields.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxyProtocol.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessage.h"
#include "PowerPoint Setup/ZRPowerPointSocketMessageDataParser.h"
#include "PowerPoint Setup/ZRPresentationInfo.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAlert/ZRAlertResponder.h"
#include "ZKAnalytics/ZRAnalyticsReporting.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRJoinInfoOptions.h"
#include "ZKDataObjects/ZRKeyValueText.h"
#include "ZKDataObjects/ZRLeaderOptions.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRShapePosition.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class SilentLogger final : public ZRLoggerProtocol
{
public:
    bool setup(const QString&, const QString&, const QString&) override { return true; }
    void log(const QString&, const QString&, ZRLogLevel) override {}
};

class SilentAnalytics final : public ZRAnalyticsReporting
{
public:
    void setReportingEnabled(bool) override {}
};

class SilentProxy final : public ZRPowerPointProxyProtocol
{
public:
    void setEventsSupported(bool) override {}
    void setSlideShowStarting(bool) override {}
    void setSendCurrentSlideInfoNotification(bool) override {}
    void startRefreshForSlideshow(bool) override {}
};

class FirstButtonResponder final : public ZRAlertResponder
{
public:
    void respond(const QString&, const QString&, const QStringList&, Completion completion) override
    {
        if (completion)
            completion(0);
    }
};

// Traps, after naming what failed to read back and the text it read back from.
void check(bool holds, const char* what, const QString& text)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s does not read back from \"%s\"\n", what, text.toUtf8().constData());
    __builtin_trap();
}

// The text an object writes reads back as an object that writes the same text. (Texts, not
// objects, are compared: -0 is written as 0, and QList<double> compares bit patterns.)
template <typename Options>
void checkRoundTrip(const Options& options, const char* what)
{
    const QString written = options.powerPointString();
    check(Options(written).powerPointString() == written, what, written);
}

void checkRoundTrip(const ZRPresentationInfo& info, const char* what)
{
    const QString written = info.toJson();
    const auto readBack = ZRPresentationInfo::fromJson(written);
    check(readBack && readBack->toJson() == written, what, written);
}

template <typename Options>
void checkRoundTrip(const std::optional<Options>& options, const char* what)
{
    if (options)
        checkRoundTrip(*options, what);
}

// Every option parser over one field as sent, and the presentation-information reader over it
// decoded, as the records read them.
void readOptions(const QString& field, const QString& decodedField)
{
    const QString pairs = ZRKeyValueText(field).text();
    check(ZRKeyValueText(pairs).text() == pairs, "ZRKeyValueText", pairs);
    const QString numbers = textForNumberList(numberListFromText(field));
    check(textForNumberList(numberListFromText(numbers)) == numbers, "numberListFromText", numbers);
    checkRoundTrip(ZRShapePosition(field), "ZRShapePosition");
    checkRoundTrip(ZRLeaderOptions(field), "ZRLeaderOptions");
    checkRoundTrip(ZRJoinInfoOptions(field), "ZRJoinInfoOptions");
    checkRoundTrip(ZRHorizontalChartData(field), "ZRHorizontalChartData");
    checkRoundTrip(ZRPresentationInfo::fromJson(decodedField), "ZRPresentationInfo");
}

// One messenger for the whole run, posting into its own centre, whose observers check the
// records that have writers.
class Harness
{
public:
    Harness()
        : m_settings(m_center)
    {
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        m_settings.systemSettings().setWebAddInIdentifier(QStringLiteral("org.example.messenger.fuzz"));
        ZRAlertHandler::setResponder(&m_responder);
        m_messenger = std::make_unique<ZRPowerPointMessenger>(m_folder.filePath(QStringLiteral("port")), m_center,
                                                              m_settings, m_analytics, m_logger);
        m_messenger->setProxy(std::make_shared<SilentProxy>());
        m_tokens.push_back(m_center.addObserver(kNotificationSlideData, [](const Notification& notification) {
            if (const auto* data = notification.object<ZRSlideData>()) {
                checkRoundTrip(data->horizontalChartData, "ZRSlideData.horizontalChartData");
                checkRoundTrip(data->answerShapePosition, "ZRSlideData.answerShapePosition");
                checkRoundTrip(data->leaderOptions, "ZRSlideData.leaderOptions");
                checkRoundTrip(data->joinInfoOptions, "ZRSlideData.joinInfoOptions");
            }
        }));
        m_tokens.push_back(
            m_center.addObserver(kNotificationSlideHorizontalChartDataUpdated, [](const Notification& notification) {
                if (const auto* data = notification.object<ZRSlideHorizontalChartData>())
                    checkRoundTrip(data->horizontalChartData, "ZRSlideHorizontalChartData");
            }));
        m_tokens.push_back(m_center.addObserver(kNotificationPresentationInfo, [](const Notification& notification) {
            if (const auto* wrapper = notification.object<ZRPresentationInfoWrapper>())
                checkRoundTrip(wrapper->presentationInfo, "ZRPresentationInfoWrapper.presentationInfo");
        }));
    }

    ~Harness() { ZRAlertHandler::setResponder(nullptr); }

    void frameMessage(QByteArrayView content)
    {
        if (const auto message = ZRPowerPointSocketMessage::fromFrameContent(content)) {
            m_messenger->handleMessage(message->messageID, message->messageString);
            readFields(message->messageString);
        }
    }

    void portMessage(std::int32_t messageID, const std::optional<QByteArray>& data)
    {
        m_messenger->handleMessagePortData(messageID, data);
        if (data)
            readFields(QString::fromUtf8(*data));
    }

private:
    static void readFields(const QString& text)
    {
        const ZRMessageFields fields(text);
        for (qsizetype index = 0; index < fields.count(); ++index)
            readOptions(fields.text(index), fields.decoded(index));
    }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings;
    SilentAnalytics m_analytics;
    SilentLogger m_logger;
    FirstButtonResponder m_responder;
    std::unique_ptr<ZRPowerPointMessenger> m_messenger;
    std::vector<ObserverToken> m_tokens;
};

Harness* harness = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    // Runs the alerts and the slide-show refresh that messages queue for the main thread.
    new QCoreApplication(*argc, *argv);
    harness = new Harness;
    return 0;
}

// Byte 0: bit 0 picks the channel (socket frames or message-port messages), the other bits the
// size of each read, 1 to 128 bytes. The rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool messagePort = (data[0] & 1) != 0;
    const qsizetype readSize = (data[0] >> 1) + 1;
    const QByteArrayView stream(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    if (messagePort) {
        QByteArray buffer;
        const auto onMessage = [](std::int32_t messageID, const std::optional<QByteArray>& message) {
            harness->portMessage(messageID, message);
        };
        const auto log = [](const QString&) {};
        bool open = true;
        for (qsizetype offset = 0; open && offset < stream.size(); offset += readSize) {
            buffer.append(stream.sliced(offset, std::min(readSize, stream.size() - offset)));
            open = MessagePort::deliverMessages(buffer, onMessage, log);
        }
        MessagePort::deliverUnfinishedMessage(buffer, onMessage);
    } else {
        ZRPowerPointSocketMessageDataParser parser;
        for (qsizetype offset = 0; offset < stream.size(); offset += readSize)
            parser.processData(stream.sliced(offset, std::min(readSize, stream.size() - offset)),
                               [](QByteArrayView content) { harness->frameMessage(content); });
    }
    QCoreApplication::processEvents();
    return 0;
}
