/*
 * Sends numbered text messages to a ZRPowerPointMessenger and checks what follows: a notification
 * with a typed record, a call on the proxy, a change of usage reporting, an alert, or an error in
 * the log. Messages arrive through the message port, through TCP, or by a direct call on a worker
 * thread. The fixture observes the notifications and notes the thread of each, and recording
 * doubles do the same for the proxy. Much of this is filled in from other threads, so those lists
 * are locked, and tests wait for a count or join the worker before they read.
 */
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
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
#include "ZKAlert/ZRAlertResponder.h"
#include "ZKAnalytics/ZRAnalyticsReporting.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/LoopbackClient.h"
#include "support/MessagePortPeer.h"
#include "support/RecordingLogger.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

// Messages carry identifiers without hyphens, and most records are expected to hold the hyphenated
// form. Two places keep the text as sent: the guid of ZRWebAddInBetaSlideData and the
// allSlideGuids list of the result slide message.
const QString kGuid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kHyphenatedGuid = QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF");
const QString kOtherGuid = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
const QString kHyphenatedOtherGuid = QStringLiteral("FEDCBA98-7654-3210-FEDC-BA9876543210");

// Builds a message text from its fields, for example a|*#*|b from a and b. No fields and one empty
// field both give an empty text, so a receiver cannot tell them apart.
QString joined(const QStringList& fields)
{
    return fields.join(QStringLiteral("|*#*|"));
}

// Fills a message up to an exact number of fields, for cases where the count matters and the
// content does not.
QStringList fieldsOf(int count, const QString& value = QStringLiteral("x"))
{
    return QStringList(count, value);
}

// The fixture observes exactly these names. A new notification must be added here too, or tests
// that expect nothing to be posted would pass without noticing it.
const QStringList kAllNotifications = {
    kNotificationSlideInfo,
    kNotificationSlideData,
    kNotificationRefreshFinished,
    kNotificationThemeColors,
    kNotificationSlideShowEnded,
    kNotificationSelectedSlides,
    kNotificationPresentationInfo,
    kNotificationBetaAddInSlideData,
    kNotificationBetaAddInSlideDataFinished,
    kNotificationResultSlideGUIDs,
    kNotificationSlideSelectionChanged,
    kNotificationColorSchemeChanged,
    kNotificationSlideShowSlideChanged,
    kNotificationPowerPointEndPolling,
    kNotificationSlideHorizontalChartDataUpdated,
    kNotificationHotSpotQuestionData,
};

// A notification together with the thread its observer ran on, so that tests can check where it
// was delivered.
struct Posted {
    Notification notification;
    std::thread::id thread;
};

// Calls on the proxy, with the thread of each.
class RecordingProxy final : public ZRPowerPointProxyProtocol
{
public:
    // Holds two views of the calling thread. The id is compared with the worker that dispatched
    // the message, and the flag is the answer of Dispatch at the moment of the call, for work that
    // must have moved to the main thread.
    struct Call {
        QString what;
        bool value;
        std::thread::id thread;
        bool onMainThread;
    };

    // All four overrides write to one list, so a test can check their order even when the calls
    // come from different threads. The recorded text drops the set prefix of the setters.
    void setEventsSupported(bool supported) override { record(QStringLiteral("eventsSupported"), supported); }
    void setSlideShowStarting(bool starting) override { record(QStringLiteral("slideShowStarting"), starting); }
    void setSendCurrentSlideInfoNotification(bool send) override
    {
        record(QStringLiteral("sendCurrentSlideInfoNotification"), send);
    }
    void startRefreshForSlideshow(bool fromPowerPoint) override
    {
        record(QStringLiteral("startRefreshForSlideshow"), fromPowerPoint);
    }

    // Returns a copy made under the lock, so a test can go through it while other threads still
    // add calls.
    QList<Call> calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

private:
    void record(const QString& what, bool value)
    {
        std::lock_guard lock(m_mutex);
        // Both thread values are read here, on the calling thread. Reading them later, from the
        // test, would describe the wrong thread.
        m_calls.append({what, value, std::this_thread::get_id(), Dispatch::isMainThread()});
    }

    mutable std::mutex m_mutex;
    QList<Call> m_calls;
};

class RecordingAnalytics final : public ZRAnalyticsReporting
{
public:
    void setReportingEnabled(bool enabled) override
    {
        std::lock_guard lock(m_mutex);
        // Appends instead of overwriting, so comparing with a list of one value also proves that
        // reporting was set exactly once.
        m_values.append(enabled);
    }
    QList<bool> values() const
    {
        std::lock_guard lock(m_mutex);
        return m_values;
    }

private:
    mutable std::mutex m_mutex;
    QList<bool> m_values;
};

// The list has no lock, because the tests read it on the main thread and expect respond to run
// there as well; the recorded flag checks that expectation.
class ThreadRecordingAlertResponder final : public ZRAlertResponder
{
public:
    struct Shown {
        QString title;
        QString message;
        bool onMainThread;
    };
    void respond(const QString& title, const QString& message, const QStringList&, Completion completion) override
    {
        m_shown.append({title, message, Dispatch::isMainThread()});
        // Completes at once, so no dialog opens and no test waits for a user. The alert is
        // recorded first, so it is already in the list when the completion runs.
        completion(0);
    }
    QList<Shown> m_shown;
};

class ZRPowerPointMessengerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the first change to a setting, so that whatever is saved lands in the
        // temporary folder and not in the user's own settings.
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        m_settings.systemSettings().setWebAddInIdentifier(QStringLiteral("org.example.messenger.test"));
        // The port lives in a folder of this test's own, so tests running side by side do not
        // compete for one port name.
        m_messenger = std::make_unique<ZRPowerPointMessenger>(m_folder.filePath(QStringLiteral("port")), m_center,
                                                              m_settings, m_analytics, m_logger);
        m_messenger->setProxy(m_proxy);
        for (const QString& name : kAllNotifications) {
            m_tokens.push_back(m_center.addObserver(name, [this](const Notification& notification) {
                // The observer runs on whichever thread delivers the notification, so the list
                // needs the lock.
                std::lock_guard lock(m_mutex);
                m_posted.append({notification, std::this_thread::get_id()});
            }));
        }
    }

    // The order matters. Observers use m_mutex and m_posted, which are declared after the tokens
    // and the messenger and so would be destroyed before them if this were left to the destructor.
    // Clearing the tokens and then the messenger here does it while both members still exist.
    void TearDown() override
    {
        m_tokens.clear();
        m_messenger.reset();
    }

    QList<Posted> posted() const
    {
        std::lock_guard lock(m_mutex);
        return m_posted;
    }

    // The messenger's own lines; the socket server logs its start and stop too.
    QStringList messengerLogs() const
    {
        QStringList lines;
        // Works on a copy of the entries, so lines logged by other threads meanwhile do not
        // disturb the loop.
        for (const auto entries = m_logger.entries(); const auto& entry : entries) {
            if (entry.source == u"ZRPowerPointMessenger")
                lines << entry.message;
        }
        return lines;
    }

    bool waitForPosts(qsizetype count) const
    {
        // Waits for at least the count, up to five seconds, and keeps the event loop running
        // meanwhile. Surplus posts do not fail the wait, so a test that cares must compare the
        // exact size afterwards.
        return QTest::qWaitFor([&] { return posted().size() >= count; }, 5000);
    }

    // Runs the dispatcher on a thread of its own, as the socket server and the port do.
    std::thread::id dispatchOnWorker(long long messageID, const QString& text)
    {
        std::thread::id worker;
        std::thread thread([&] {
            worker = std::this_thread::get_id();
            m_messenger->handleMessageFromPort(messageID, text);
        });
        // After the join, everything the handler did on its own thread is finished and visible, so
        // callers can check it without waiting. Work that it queued for the main thread has not
        // necessarily run yet and needs a wait that runs the event loop.
        thread.join();
        return worker;
    }

    bool sendOverTcp(long long messageID, const QString& text)
    {
        LoopbackClient client;
        // A frame is the byte 2, the id in decimal, an underscore, the text in UTF-8 and the byte
        // 3. For id 3 and the text refresh, 3_refresh stands between the two control bytes.
        const QByteArray frame = '\x02' + (QString::number(messageID) + u'_' + text).toUtf8() + '\x03';
        // Each message uses a connection of its own and counts as sent once the server has closed
        // it. The port is 0 until startTcp has succeeded, so that call must come first.
        return client.connectTo(m_tcpPort) && client.send(frame) && client.waitForClose(5000);
    }

    bool startTcp()
    {
        // Port 0 asks the system for a free port, which avoids clashes between test runs; the
        // number it chose is read back below.
        if (!m_messenger->socketServer().startServer(0))
            return false;
        m_tcpPort = m_messenger->socketServer().listeningPort();
        return true;
    }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
    // Takes m_center by its initializer, so m_center has to stay declared above it. The messenger
    // in turn is declared below the objects handed to its constructor, so they outlive it.
    ZRSettingsController m_settings{m_center};
    RecordingLogger m_logger;
    // The fixture keeps its own share, so the recorded calls can still be read after the
    // messenger's proxy has been set to null.
    std::shared_ptr<RecordingProxy> m_proxy = std::make_shared<RecordingProxy>();
    RecordingAnalytics m_analytics;
    std::unique_ptr<ZRPowerPointMessenger> m_messenger;
    std::vector<ObserverToken> m_tokens;
    mutable std::mutex m_mutex;
    QList<Posted> m_posted;
    int m_tcpPort = 0;
};

// ---- every message type, through both channels ----

enum class Channel { messagePort, tcp };

// One accepted message: the id and text to send, the notification expected for it, and a check of
// the record it carries. The label becomes part of the test name, so it must be unique and free of
// spaces.
struct MessageCase {
    const char* label;
    long long messageID;
    QString text;
    QString notification;
    std::function<void(const Notification&)> check;
};

void PrintTo(const MessageCase& message, std::ostream* out)
{
    *out << message.label;
}

// For messages that are plain signals. ColorSchemeChanged sends the text ignored and still expects
// no object, so such text is not passed on.
void expectNoObject(const Notification& notification)
{
    EXPECT_FALSE(notification.rawObject().has_value());
}

QList<MessageCase> messageCases()
{
    // These twelve fields start a message of 24. Text fields arrive percent-encoded: What%7Cnow is
    // expected as What|now, and the carriage return in Yes%0DNo as a line feed.
    QStringList slideData = {QStringLiteral("MultiChoiceSlide"),
                             kGuid,
                             QStringLiteral("What%7Cnow"),
                             QStringLiteral("Yes%0DNo"),
                             QStringLiteral("<q/>"),
                             QStringLiteral("{}"),
                             QStringLiteral("9"),
                             QStringLiteral("1"),
                             QStringLiteral("0"),
                             QStringLiteral("true"),
                             QStringLiteral("30"),
                             QStringLiteral("2")};
    slideData << fieldsOf(6, QStringLiteral("False"));
    // Fields 19 to 24: the colour type, the colours, three empty fields and the join options. The
    // options come last, which is what the shortened variant below makes use of.
    slideData << QStringLiteral("SCHEME") << QStringLiteral("1,2") << QString() << QString() << QString()
              << QStringLiteral("show=1");
    // The shortest slide data accepted, since 21 fields are dropped. The cut removes the last
    // empty field and show=1, so joinInfoOptions is expected to have no value.
    QStringList slideData22 = slideData.mid(0, 22);

    QStringList themeColors = {QStringLiteral("refreshRequestThemeColors"), QStringLiteral("255"),
                               QStringLiteral("65280"), QStringLiteral("16711680")};
    // Makes twelve fields: the action, ten chart colours and the label colour. Colours are decimal
    // numbers with red in the lowest byte, so 255 is red, 65280 is green, 16711680 is blue and
    // 16777215 is white.
    themeColors << fieldsOf(7, QStringLiteral("0")) << QStringLiteral("16777215");

    return {
        {"SlideInfo", 1,
         joined({QStringLiteral("ZRSlideActionOpenPolling"), QStringLiteral("3"), kGuid, QStringLiteral("HotSpot"),
                 QStringLiteral("2")}),
         kNotificationSlideInfo,
         [](const Notification& n) {
             // The pointer is null when the notification holds no object of this type. The
             // assertion then leaves just this lambda, before anything is dereferenced.
             const auto* info = n.object<ZRSlideInfo>();
             ASSERT_NE(info, nullptr);
             EXPECT_EQ(info->action, QStringLiteral("ZRSlideActionOpenPolling"));
             EXPECT_EQ(info->slideIndex, QStringLiteral("3"));
             EXPECT_EQ(info->guid, kHyphenatedGuid);
             EXPECT_EQ(info->slideType, ZRSlideType::hotSpot);
             // The results index is converted to a number while the slide index above stays text.
             // Five fields are the minimum for this message, and hasImage is false with no more
             // than those.
             EXPECT_EQ(info->resultsIndex, 2);
             EXPECT_FALSE(info->hasImage);
         }},
        {"SlideData", 2, joined(slideData), kNotificationSlideData,
         [](const Notification& n) {
             const auto* data = n.object<ZRSlideData>();
             ASSERT_NE(data, nullptr);
             EXPECT_EQ(data->slideType, QStringLiteral("MultiChoiceSlide"));
             EXPECT_EQ(data->guid, kHyphenatedGuid);
             EXPECT_EQ(data->questionText, QStringLiteral("What|now"));
             EXPECT_EQ(data->answerText, QStringLiteral("Yes\nNo"));
             EXPECT_TRUE(data->liveCharting);
             EXPECT_EQ(data->countdownTime, 30);
             EXPECT_EQ(data->caiCount, 2);
             EXPECT_EQ(data->chartColorType, QStringLiteral("SCHEME"));
             EXPECT_TRUE(data->joinInfoOptions.has_value());
         }},
        {"SlideDataOfTheMinimumLength", 2, joined(slideData22), kNotificationSlideData,
         [](const Notification& n) {
             const auto* data = n.object<ZRSlideData>();
             ASSERT_NE(data, nullptr);
             EXPECT_EQ(data->guid, kHyphenatedGuid);
             EXPECT_FALSE(data->joinInfoOptions.has_value());
         }},
        {"RefreshFinished", 3, QStringLiteral("ZRToolbarRefresh|*#*|kept whole"), kNotificationRefreshFinished,
         [](const Notification& n) {
             ASSERT_NE(n.object<QString>(), nullptr);
             // The text is passed on whole, even though it contains the field separator.
             EXPECT_EQ(*n.object<QString>(), QStringLiteral("ZRToolbarRefresh|*#*|kept whole"));
         }},
        {"RefreshFinishedEmpty", 3, QString(), kNotificationRefreshFinished,
         [](const Notification& n) {
             // An empty text still produces a string object, unlike the signal messages, which
             // carry none.
             ASSERT_NE(n.object<QString>(), nullptr);
             EXPECT_TRUE(n.object<QString>()->isEmpty());
         }},
        {"ThemeColors", 4, joined(themeColors), kNotificationThemeColors,
         [](const Notification& n) {
             const auto* colors = n.object<ZRPowerPointThemeColors>();
             ASSERT_NE(colors, nullptr);
             EXPECT_EQ(colors->action, QStringLiteral("refreshRequestThemeColors"));
             ASSERT_EQ(colors->chartColors.size(), 10);
             EXPECT_EQ(colors->chartColors[0], QColor(255, 0, 0));
             EXPECT_EQ(colors->chartColors[1], QColor(0, 255, 0));
             EXPECT_EQ(colors->chartColors[2], QColor(0, 0, 255));
             EXPECT_EQ(colors->labelColor, QColor(255, 255, 255));
         }},
        {"SlideShowEnded", 5, QString(), kNotificationSlideShowEnded, expectNoObject},
        {"SelectedSlides", 7, joined({kGuid, kOtherGuid}), kNotificationSelectedSlides,
         [](const Notification& n) {
             ASSERT_NE(n.object<QStringList>(), nullptr);
             EXPECT_EQ(*n.object<QStringList>(), (QStringList{kHyphenatedGuid, kHyphenatedOtherGuid}));
         }},
        {"SelectedSlidesEmpty", 7, QString(), kNotificationSelectedSlides,
         [](const Notification& n) {
             ASSERT_NE(n.object<QStringList>(), nullptr);
             // An empty selection arrives as a list with one empty string, not as an empty list,
             // so a receiver cannot detect it by the list's size.
             EXPECT_EQ(*n.object<QStringList>(), QStringList{QString()});
         }},
        {"PresentationInfo", 8,
         joined({QStringLiteral("Initialize"),
                 powerPointEncodedString(QStringLiteral("{\"platform\":\"WINDOWS\",\"protocolVersion\":2}")),
                 QStringLiteral("5.1"), QStringLiteral("5.1.2"), QStringLiteral("MAC"), QStringLiteral("Velamax")}),
         kNotificationPresentationInfo,
         [](const Notification& n) {
             const auto* wrapper = n.object<ZRPresentationInfoWrapper>();
             ASSERT_NE(wrapper, nullptr);
             EXPECT_EQ(wrapper->action, QStringLiteral("Initialize"));
             ASSERT_TRUE(wrapper->presentationInfo.has_value());
             // The encoded JSON says WINDOWS while the fifth field says MAC. The difference shows
             // that this platform comes from the JSON, not from the plain fields around it.
             EXPECT_EQ(wrapper->presentationInfo->platform, ZRPlatform::windows);
             EXPECT_EQ(wrapper->presentationInfo->protocolVersion, 2.0);
             ASSERT_TRUE(wrapper->tessaronPresentationInfo.has_value());
             EXPECT_EQ(wrapper->tessaronPresentationInfo->zkFullVersion, QStringLiteral("5.1.2"));
             EXPECT_EQ(wrapper->tessaronPresentationInfo->lastSaveProduct, QStringLiteral("Velamax"));
         }},
        {"BetaAddInSlideData", 11,
         joined({kGuid, QStringLiteral("%7B%7D"), QStringLiteral("{}"), QStringLiteral("Q"), QStringLiteral("A%0DB"),
                 QStringLiteral("MC"), QStringLiteral("BAR")}),
         kNotificationBetaAddInSlideData,
         [](const Notification& n) {
             const auto* data = n.object<ZRWebAddInBetaSlideData>();
             ASSERT_NE(data, nullptr);
             EXPECT_EQ(data->guid, kGuid);
             EXPECT_EQ(data->questionJson, QStringLiteral("{}"));
             EXPECT_EQ(data->answerText, QStringLiteral("A\nB"));
             EXPECT_EQ(data->chartType, QStringLiteral("BAR"));
         }},
        {"BetaAddInSlideDataFinished", 12, QString(), kNotificationBetaAddInSlideDataFinished, expectNoObject},
        {"ResultSlideGuids", 14, joined({kGuid + QStringLiteral("|*.*|9"), kGuid + u'|' + kOtherGuid}),
         kNotificationResultSlideGUIDs,
         [](const Notification& n) {
             const auto* message = n.object<ZRPowerPointResultSlideMessage>();
             ASSERT_NE(message, nullptr);
             ASSERT_EQ(message->resultSlideData.size(), 1);
             EXPECT_EQ(message->resultSlideData[0].guid, kHyphenatedGuid);
             // The two fields are treated differently: the identifier in the first gains hyphens,
             // while the list in the second is split at | and otherwise left alone.
             EXPECT_EQ(message->allSlideGuids, (QStringList{kGuid, kOtherGuid}));
         }},
        {"SlideSelectionChanged", 17, QString(), kNotificationSlideSelectionChanged, expectNoObject},
        {"ColorSchemeChanged", 18, QStringLiteral("ignored"), kNotificationColorSchemeChanged, expectNoObject},
        {"SlideShowSlideChanged", 19, QString(), kNotificationSlideShowSlideChanged, expectNoObject},
        {"PowerPointEndPolling", 21, QString(), kNotificationPowerPointEndPolling, expectNoObject},
        {"HorizontalChartUpdate", 22,
         joined({kGuid, QStringLiteral("left=40&top=150&width=600&height=300&bars=10,70")}),
         kNotificationSlideHorizontalChartDataUpdated,
         [](const Notification& n) {
             const auto* data = n.object<ZRSlideHorizontalChartData>();
             ASSERT_NE(data, nullptr);
             EXPECT_EQ(data->guid, kHyphenatedGuid);
             EXPECT_TRUE(data->horizontalChartData.has_value());
         }},
        {"HotSpotData", 23, joined({kGuid, QStringLiteral("800|*!*|600"), QStringLiteral("1|*^*|2|*^*|3|*^*|4")}),
         kNotificationHotSpotQuestionData,
         [](const Notification& n) {
             const auto* data = n.object<ZRHotSpotQuestionData>();
             ASSERT_NE(data, nullptr);
             EXPECT_EQ(data->guid, kHyphenatedGuid);
             // The second field is a width and a height, giving a rectangle at the origin. In the
             // third, 1, 2, 3 and 4 are x, y, width and height of one area.
             EXPECT_EQ(data->imageRect, QRectF(0, 0, 800, 600));
             EXPECT_EQ(data->hotSpotAreas, (QList<QRectF>{QRectF(1, 2, 3, 4)}));
         }},
    };
}

class ZRPowerPointMessengerMessageTests : public ZRPowerPointMessengerTests,
                                          public ::testing::WithParamInterface<std::tuple<MessageCase, Channel>>
{};

TEST_P(ZRPowerPointMessengerMessageTests, MessageIsPostedWithItsRecordOnTheReceivingThread)
{
    const auto& [message, channel] = GetParam();
    if (channel == Channel::messagePort) {
        ASSERT_NE(m_messenger->messagePort(), nullptr);
        // The port carries a 32-bit id, so the cast loses nothing for the small ids in this table.
        // Ids beyond that range are tested through a direct call instead.
        ASSERT_TRUE(MessagePortPeer::sendOnce(m_messenger->messagePort()->socketPath(), std::int32_t(message.messageID),
                                              message.text));
    } else {
        ASSERT_TRUE(startTcp());
        ASSERT_TRUE(sendOverTcp(message.messageID, message.text));
    }
    ASSERT_TRUE(waitForPosts(1));
    const auto all = posted();
    // The wait accepts surplus posts, so this line is what catches a message posted twice.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].notification.name(), message.notification);
    // The record must be delivered on the receiving thread and not be moved to the main thread, so
    // observers have to cope with running there.
    EXPECT_NE(all[0].thread, std::this_thread::get_id());
    message.check(all[0].notification);
    // Looks at the messenger's lines alone, because over TCP the server's own start message is in
    // the log as well.
    EXPECT_TRUE(messengerLogs().isEmpty());
}

// Runs every message through both channels, which shows that they give the same results. The
// channel is added to the label to keep the names unique.
INSTANTIATE_TEST_SUITE_P(Messages, ZRPowerPointMessengerMessageTests,
                         ::testing::Combine(::testing::ValuesIn(messageCases()),
                                            ::testing::Values(Channel::messagePort, Channel::tcp)),
                         [](const ::testing::TestParamInfo<std::tuple<MessageCase, Channel>>& info) {
                             return std::string(std::get<0>(info.param).label)
                                 + (std::get<1>(info.param) == Channel::tcp ? "OverTcp" : "OverPort");
                         });

// ---- messages that are dropped ----

struct DroppedCase {
    const char* label;
    long long messageID;
    QString text;
    QString log; // empty: dropped without a log
};

void PrintTo(const DroppedCase& dropped, std::ostream* out)
{
    *out << dropped.label;
}

class ZRPowerPointMessengerDroppedTests : public ZRPowerPointMessengerTests,
                                          public ::testing::WithParamInterface<DroppedCase>
{};

TEST_P(ZRPowerPointMessengerDroppedTests, NothingIsPostedAndNothingChanges)
{
    const DroppedCase& dropped = GetParam();
    // The direct call takes ids that do not fit the port, and its join means the empty lists below
    // are final for the worker's own work, with no delay needed.
    dispatchOnWorker(dropped.messageID, dropped.text);
    EXPECT_TRUE(posted().isEmpty());
    EXPECT_TRUE(m_proxy->calls().isEmpty());
    EXPECT_TRUE(m_analytics.values().isEmpty());
    if (dropped.log.isEmpty()) {
        // Counts entries from any source, which works because this test does not start the TCP
        // server and its log lines.
        EXPECT_TRUE(m_logger.entries().isEmpty());
    } else {
        ASSERT_EQ(m_logger.entries().size(), 1);
        EXPECT_TRUE(m_logger.contains(dropped.log, QStringLiteral("ZRPowerPointMessenger"), ZRLogLevel::error))
            << dropped.log.toStdString();
    }
}

// Each text built here is one field short of the minimum that the accepted messages show: 4 of 5,
// 21 of 22, 11 of 12, 5 of 6 and 6 of 7. The error repeats the whole text that was received.
QList<DroppedCase> droppedCases()
{
    const QString slideInfo4 = joined(fieldsOf(4));
    const QString slideData21 = joined(fieldsOf(21));
    const QString themeColors11 = joined(fieldsOf(11));
    const QString presentation5 = joined(fieldsOf(5));
    const QString beta6 = joined(fieldsOf(6));
    // Three kinds of drop are kept apart. Messages 1, 2, 4, 8 and 11 log an error when too short;
    // 14, 22 and 23 are dropped silently, as are 9 and 10 with whatever text; an unknown id logs
    // an error. The huge id is 2 to the power of 40, which would become 0 if it were cut to 32
    // bits, so the logged number proves that its full width is kept.
    return {
        {"SlideInfoOfFourFields", 1, slideInfo4, QStringLiteral("Received invalid slide info message: ") + slideInfo4},
        {"SlideDataOf21Fields", 2, slideData21, QStringLiteral("Received invalid slide data message: ") + slideData21},
        {"ThemeColorsOf11Fields", 4, themeColors11,
         QStringLiteral("Received invalid theme color message: ") + themeColors11},
        {"PresentationOf5Fields", 8, presentation5,
         QStringLiteral("Received invalid ZK Presentation message: ") + presentation5},
        {"BetaSlideDataOf6Fields", 11, beta6,
         QStringLiteral("Received invalid Beta Add-In slide data message: ") + beta6},
        {"ResultSlidesOfOneField", 14, QStringLiteral("only"), {}},
        {"HorizontalChartOfOneField", 22, kGuid, {}},
        {"HorizontalChartWithEmptyData", 22, joined({kGuid, QString()}), {}},
        {"HotSpotOfTwoFields", 23, joined({kGuid, QStringLiteral("1|*!*|2")}), {}},
        {"Message9", 9, QStringLiteral("anything"), {}},
        {"Message10", 10, QString(), {}},
        {"Id6", 6, QString(), QStringLiteral("Received message with unknown id: 6")},
        {"Id0", 0, QString(), QStringLiteral("Received message with unknown id: 0")},
        {"Id24", 24, QString(), QStringLiteral("Received message with unknown id: 24")},
        {"IdMinusOne", -1, QStringLiteral("no id"), QStringLiteral("Received message with unknown id: -1")},
        {"NegativeId", -17, QString(), QStringLiteral("Received message with unknown id: -17")},
        {"HugeId", 1LL << 40, QString(), QStringLiteral("Received message with unknown id: 1099511627776")},
    };
}

INSTANTIATE_TEST_SUITE_P(Dropped, ZRPowerPointMessengerDroppedTests, ::testing::ValuesIn(droppedCases()),
                         [](const ::testing::TestParamInfo<DroppedCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- the message port's own rules ----

TEST_F(ZRPowerPointMessengerTests, QuotEntitiesBecomeQuotesOnTheMessagePortOnly)
{
    const QString text = QStringLiteral("a&quot;b&quot;c");
    ASSERT_TRUE(MessagePortPeer::sendOnce(m_messenger->messagePort()->socketPath(), 3, text));
    // Waiting here fixes the order of the two posts, which come from different channels. Without
    // it the indexes used below could be swapped.
    ASSERT_TRUE(waitForPosts(1));
    ASSERT_TRUE(startTcp());
    ASSERT_TRUE(sendOverTcp(3, text));
    ASSERT_TRUE(waitForPosts(2));
    EXPECT_EQ(*posted()[0].notification.object<QString>(), QStringLiteral("a\"b\"c"));
    EXPECT_EQ(*posted()[1].notification.object<QString>(), text);
}

TEST_F(ZRPowerPointMessengerTests, UnreadablePortDataIsLoggedAndDropped)
{
    MessagePortPeer peer;
    ASSERT_TRUE(peer.connect(m_messenger->messagePort()->socketPath()));
    // These two bytes are not valid UTF-8, so the message arrives complete but its text cannot be
    // converted.
    ASSERT_TRUE(peer.send(3, QByteArray("\xff\xfe", 2)));
    // Sends the first twelve bytes of a message and then closes. The expected error still names id
    // 5, so the id is read before the rest turns out to be lacking.
    ASSERT_TRUE(peer.sendRaw(MessagePortPeer::encodedMessage(5, QByteArray("cut short")).left(12)));
    peer.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_logger.entries().size() >= 2; }, 5000));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Error converting message port data to string (3)"),
                                  QStringLiteral("ZRPowerPointMessenger"), ZRLogLevel::error));
    EXPECT_TRUE(m_logger.contains(QStringLiteral("Error parsing message port data (5)"),
                                  QStringLiteral("ZRPowerPointMessenger"), ZRLogLevel::error));
    EXPECT_TRUE(posted().isEmpty());
}

// Known, unknown and unreadable messages, on both channels, all count as word from the add-in.
TEST_F(ZRPowerPointMessengerTests, EveryMessageOfTheAddInIsHeard)
{
    // Atomic because the handler may run on the receiving threads of either channel while the test
    // reads the count.
    std::atomic<int> heard = 0;
    m_messenger->setAddInHeardHandler([&] { ++heard; });
    ASSERT_TRUE(startTcp());
    ASSERT_TRUE(sendOverTcp(3, QStringLiteral("refresh")));
    ASSERT_TRUE(sendOverTcp(999, QString()));
    MessagePortPeer peer;
    ASSERT_TRUE(peer.connect(m_messenger->messagePort()->socketPath()));
    ASSERT_TRUE(peer.send(3, QByteArray("refresh")));
    ASSERT_TRUE(peer.send(3, QByteArray("\xff\xfe", 2)));
    peer.close();

    // Two messages over TCP and two through the port make four. This is an EXPECT, so a timeout
    // still goes on to the line that removes the handler.
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard == 4; }, 5000));
    // The handler refers to a local variable, so it must be removed before the test returns and
    // the messenger is torn down.
    m_messenger->setAddInHeardHandler({});
}

TEST_F(ZRPowerPointMessengerTests, PortNameTakenLeavesOnlyTheTcpChannel)
{
    // Uses the path that the fixture's messenger already holds. Construction still succeeds, and a
    // null port is the sign of the failure, so callers have to check messagePort before using it.
    ZRPowerPointMessenger second(m_folder.filePath(QStringLiteral("port")), m_center, m_settings, m_analytics,
                                 m_logger);
    EXPECT_EQ(second.messagePort(), nullptr);
    EXPECT_NE(m_messenger->messagePort(), nullptr);
}

// ---- effects on the proxy, usage reporting and alerts ----

TEST_F(ZRPowerPointMessengerTests, EventsAvailableSetsTheProxyFlagOnTheReceivingThread)
{
    const auto worker = dispatchOnWorker(15, QString());
    const auto calls = m_proxy->calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].what, QStringLiteral("eventsSupported"));
    EXPECT_TRUE(calls[0].value);
    // The flag is set directly on the dispatching thread, which is why no wait is needed after the
    // worker has been joined.
    EXPECT_EQ(calls[0].thread, worker);
    EXPECT_TRUE(posted().isEmpty());
}

TEST_F(ZRPowerPointMessengerTests, SlideShowStartSetsFlagsThenRefreshesOnTheMainThread)
{
    const auto worker = dispatchOnWorker(16, QString());
    // The first two calls are complete once the worker is joined. The third is queued for the main
    // thread, so it arrives only while this wait runs the event loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_proxy->calls().size() == 3; }, 5000));
    const auto calls = m_proxy->calls();
    EXPECT_EQ(calls[0].what, QStringLiteral("slideShowStarting"));
    EXPECT_TRUE(calls[0].value);
    EXPECT_EQ(calls[0].thread, worker);
    // Both flags must be set before the refresh begins, so the order in the list is part of what
    // is tested, not just the three calls.
    EXPECT_EQ(calls[1].what, QStringLiteral("sendCurrentSlideInfoNotification"));
    EXPECT_FALSE(calls[1].value);
    EXPECT_EQ(calls[1].thread, worker);
    EXPECT_EQ(calls[2].what, QStringLiteral("startRefreshForSlideshow"));
    EXPECT_TRUE(calls[2].value);
    EXPECT_TRUE(calls[2].onMainThread);
    EXPECT_TRUE(posted().isEmpty());
}

TEST_F(ZRPowerPointMessengerTests, ProxyMessagesWithoutAProxyAreLogged)
{
    m_messenger->setProxy(nullptr);
    dispatchOnWorker(15, QString());
    dispatchOnWorker(16, QString());
    // Gives a refresh that was queued for the main thread by mistake the chance to run, so that
    // the checks after it can notice it.
    QTest::qWait(50);
    // One line for each message: the slide show start logs once, although it would make three
    // calls on a proxy.
    EXPECT_EQ(messengerLogs().size(), 2);
    EXPECT_TRUE(m_proxy->calls().isEmpty());
}

class ZRPowerPointMessengerAnalyticsTests : public ZRPowerPointMessengerTests,
                                            public ::testing::WithParamInterface<std::pair<QString, bool>>
{};

TEST_P(ZRPowerPointMessengerAnalyticsTests, ReportingFollowsTheText)
{
    dispatchOnWorker(20, GetParam().first);
    EXPECT_EQ(m_analytics.values(), QList<bool>{GetParam().second});
    EXPECT_TRUE(posted().isEmpty());
}

// Only the word true, in any mix of case, turns reporting on. The text 1, an empty text and the
// word with a trailing space all turn it off, so the text is not trimmed.
INSTANTIATE_TEST_SUITE_P(Texts, ZRPowerPointMessengerAnalyticsTests,
                         ::testing::Values(std::pair{QStringLiteral("True"), true},
                                           std::pair{QStringLiteral("TRUE"), true},
                                           std::pair{QStringLiteral("true"), true},
                                           std::pair{QStringLiteral("1"), false},
                                           std::pair{QStringLiteral("False"), false}, std::pair{QString(), false},
                                           std::pair{QStringLiteral("True "), false}));

TEST_F(ZRPowerPointMessengerTests, DemotedSlidesAlertIsShownOnTheMainThread)
{
    ThreadRecordingAlertResponder responder;
    ZRAlertHandler::setResponder(&responder);
    dispatchOnWorker(13, QStringLiteral("3,5"));
    dispatchOnWorker(13, QStringLiteral("4"));
    const bool shown = QTest::qWaitFor([&] { return responder.m_shown.size() == 2; }, 5000);
    // The responder is a local object known to ZRAlertHandler by its address, so it is taken out
    // before the assertion below can end the test early.
    ZRAlertHandler::setResponder(nullptr);
    ASSERT_TRUE(shown);

    // The text of the message goes into the title. With 3,5 the title and the last sentence are
    // plural, and with 4 they are singular.
    EXPECT_EQ(responder.m_shown[0].title, QStringLiteral("Slides 3,5 are demoted"));
    EXPECT_EQ(responder.m_shown[0].message,
              QStringLiteral("Corvina requires Question Text, Answer Text, and a Chart to remain an interactive slide. "
                             "Some slides require a table. These slides are no longer interactive."));
    EXPECT_EQ(responder.m_shown[1].title, QStringLiteral("Slide 4 is demoted"));
    EXPECT_EQ(responder.m_shown[1].message,
              QStringLiteral("Corvina requires Question Text, Answer Text, and a Chart to remain an interactive slide. "
                             "Some slides require a table. This slide is no longer interactive."));
    EXPECT_TRUE(responder.m_shown[0].onMainThread);
    EXPECT_TRUE(responder.m_shown[1].onMainThread);
    EXPECT_TRUE(posted().isEmpty());
}

} // namespace
