/*
 * Feeds made-up receivers and presenter messages to a remote poll controller and checks what it
 * tells its delegate and its observers. The fixture registers three observers on its own
 * notification center, and each appends to a list, so a test compares a whole history and notices
 * extra events as well as missing ones. States and messages are taken from the notification's
 * object, while the channel text is read back from the controller at the moment the status
 * notification arrives.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

namespace {

// Puts the three callbacks into one list, so their order relative to each other is kept. Error
// texts are stored as they come, the other two callbacks as fixed words.
class RecordingDelegate final : public ZRRemotePollControllerDelegate
{
public:
    void remotePollExited() override { reports << QStringLiteral("exited"); }
    void mobileResponsesConnectionError() override { reports << QStringLiteral("connectionError"); }
    void displayError(const QString& message) override { reports << message; }

    QStringList reports;
};

class ZRRemotePollControllerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller.setDelegate(&delegate);
        tokens.push_back(
            center.addObserver(kNotificationRemotePollStateChanged, [this](const Notification& notification) {
                // A notification without a state object adds nothing, so the list comparison fails
                // instead of the test crashing.
                if (const auto* state = notification.object<ZRRemotePollState>())
                    states << static_cast<int>(*state);
            }));
        tokens.push_back(center.addObserver(kNotificationRemotePollStatusUpdated,
                                            [this](const Notification&) { channelTexts << controller.channelText(); }));
        tokens.push_back(center.addObserver(kNotificationTollexMessage, [this](const Notification& notification) {
            if (const auto* message = notification.object<ZRRPPresenterMessage>())
                messages << message->messageType;
        }));
    }

    RecordingLogger logger;
    NotificationCenter center;
    RecordingDelegate delegate;
    // Built after the logger and the center because its constructor takes both.
    ZRRemotePollController controller{logger, center};
    QList<int> states;
    QStringList channelTexts;
    QList<int> messages;
    // Declared last and so destroyed first: the observers end before the lists and the controller
    // they use.
    std::vector<ObserverToken> tokens;
};

TEST_F(ZRRemotePollControllerTests, WithoutAReceiverStartingReportsThatNoneWasFound)
{
    // With nothing attached the state does not move, so no state change is posted; the user gets a
    // message and the log an error.
    controller.startRemotePolling();

    EXPECT_EQ(delegate.reports, QStringList{QStringLiteral("No clicker receiver was found.")});
    EXPECT_EQ(controller.state(), ZRRemotePollState::none);
    EXPECT_TRUE(controller.receivers().isEmpty());
    EXPECT_TRUE(controller.channelText().isEmpty());
    EXPECT_TRUE(states.isEmpty());
    EXPECT_FALSE(controller.reconnect());
    EXPECT_TRUE(logger.contains(QStringLiteral("Clicker support not started: no clicker receiver was found"), {},
                                ZRLogLevel::error));
}

TEST_F(ZRRemotePollControllerTests, AnAttachedReceiverIsPolledAndPassesOnThePresenterRemote)
{
    controller.attachReceiver({QStringLiteral("r1"), 41});
    controller.receivePresenterMessage({9});
    controller.startRemotePolling();
    // A receiver that arrives during polling joins in without a second state change.
    controller.attachReceiver({QStringLiteral("r2"), 7});
    for (quint8 code : {9, 10, 11, 12})
        controller.receivePresenterMessage({code});

    EXPECT_EQ(controller.state(), ZRRemotePollState::polling);
    EXPECT_EQ(controller.receivers(), (QList<ZRRPReceiver>{{QStringLiteral("r1"), 41}, {QStringLiteral("r2"), 7}}));
    EXPECT_EQ(states, QList<int>{3});
    // Attaching r1 before the start is silent. Starting posts "41", then attaching r2 posts "41,
    // 7".
    EXPECT_EQ(channelTexts, (QStringList{QStringLiteral("41"), QStringLiteral("41, 7")}));
    // The message before polling started is dropped.
    EXPECT_EQ(messages, (QList<int>{9, 10, 11, 12}));
    EXPECT_TRUE(delegate.reports.isEmpty());
}

TEST_F(ZRRemotePollControllerTests, LosingTheLastReceiverOrStoppingEndsPolling)
{
    controller.attachReceiver({QStringLiteral("r1"), 41});
    controller.attachReceiver({QStringLiteral("r2"), 7});
    controller.startRemotePolling();
    controller.detachReceiver(QStringLiteral("r1"));
    // Only the loss of the second receiver ends polling; after r1 the state stays at 3.
    controller.detachReceiver(QStringLiteral("r2"));
    controller.receivePresenterMessage({11});

    EXPECT_EQ(controller.state(), ZRRemotePollState::none);
    EXPECT_EQ(states, (QList<int>{3, 0}));
    EXPECT_EQ(channelTexts, (QStringList{QStringLiteral("41, 7"), QStringLiteral("7"), QString()}));
    EXPECT_EQ(delegate.reports, QStringList{QStringLiteral("exited")});
    EXPECT_TRUE(messages.isEmpty());

    controller.attachReceiver({QStringLiteral("r3"), 12});
    controller.startRemotePolling();
    controller.stopRemotePolling();
    EXPECT_EQ(states, (QList<int>{3, 0, 3, 0}));
    // Stopping forgets r3 too, although it was not detached.
    EXPECT_TRUE(controller.receivers().isEmpty());
}

} // namespace
