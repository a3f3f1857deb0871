/*
 * Checks a panel that shows the session ID, the receiver channels and the participant count, and
 * redraws when certain notifications arrive. The notifications only prompt a redraw; the values
 * come from the fake web client and the remote poll controller, so tests change those first and
 * post afterwards. Redraws happen later on the main queue, which is why most checks wait with the
 * event loop running instead of reading the labels at once.
 */
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRSessionInformationViewController.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "support/RecordingLogger.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class FakeSessionClient final : public ZRMobileResponsesWebServiceProtocol
{
public:
    // Returns a copy made under the lock, so the caller never holds a reference to a session that
    // setCurrent is replacing.
    std::optional<ZRVXSession> currentSession() const override
    {
        const std::lock_guard lock(mutex);
        return current;
    }
    std::optional<ZRVXQuestion> currentQuestion() const override { return std::nullopt; }
    std::optional<ZRVXSession> recentSession() const override { return std::nullopt; }
    int connectionCount() const override { return connections.load(); }
    // Completes at once with neither a session nor an error; no test here creates one.
    void createSession(CreateSessionCompletion completion) override { completion(std::nullopt, std::nullopt); }

    void setCurrent(const std::optional<ZRVXSession>& session)
    {
        const std::lock_guard lock(mutex);
        current = session;
    }

    // Mutable so that the const getter can lock it.
    mutable std::mutex mutex;
    std::optional<ZRVXSession> current;
    std::atomic_int connections = 0;
};

class SessionInformationTest : public ::testing::Test
{
protected:
    SessionInformationTest()
        : remotePoll(logger, center)
        , panel(std::make_unique<ZRSessionInformationViewController>(client, remotePoll, center))
    {
    }

    void attach(const QString& id, int channel) { remotePoll.attachReceiver(ZRRPReceiver{id, channel}); }
    // Runs the event loop until the condition holds, for at most two seconds, so queued redraws
    // get their turn.
    bool settles(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 2000); }
    QString sessionLine() const { return panel->sessionIdLabel()->text(); }
    QString channels() const { return panel->channelLabel()->text(); }
    // A child widget counts as visible only while its window is shown, so tests call show() before
    // relying on this.
    bool channelsShown() const { return panel->channelView()->isVisible(); }
    QString participants() const { return panel->participantCountLabel()->text(); }

    RecordingLogger logger;
    NotificationCenter center;
    FakeSessionClient client;
    ZRRemotePollController remotePoll;
    // Declared last, so it is destroyed first, while the center, client and controller it was
    // given still exist.
    std::unique_ptr<ZRSessionInformationViewController> panel;
};

TEST_F(SessionInformationTest, NothingConnectedShowsNotConnectedNoChannelsAndTheCount)
{
    panel->show();
    EXPECT_EQ(sessionLine(), QStringLiteral("Not Connected"));
    EXPECT_FALSE(channelsShown());
    EXPECT_EQ(participants(), QStringLiteral("0"));
    EXPECT_FALSE(panel->collapsed());
    checkShownWindow(panel.get());
}

TEST_F(SessionInformationTest, EachObservedNotificationRedrawsFromTheServicesOnTheMainQueue)
{
    panel->show();
    // Set before the post, because the notification carries no session and the panel must read it
    // from the client.
    client.setCurrent(ZRVXSession{QStringLiteral("ABC-123"), QStringLiteral("Physics"), {}, std::nullopt});
    client.connections = 12;
    center.post(kNotificationMobileResponsesConnected);
    EXPECT_TRUE(settles([&] { return sessionLine() == QStringLiteral("Session ID: ABC-123"); }));
    EXPECT_EQ(participants(), QStringLiteral("12"));

    const QList<QString> names{kNotificationMobileResponsesConnectionCountUpdated,
                               kNotificationMobileResponsesDisconnected, kNotificationRemotePollStatusUpdated};
    for (const QString& name : names) {
        // Each name gets a new count, 13, 14 and 15 in turn, so a redraw left from the previous
        // name cannot satisfy the check.
        client.connections = client.connections + 1;
        const QString expected = QString::number(client.connections.load());
        center.post(NotificationName<void>(name));
        EXPECT_TRUE(settles([&] { return participants() == expected; })) << name.toStdString();
    }
    client.connections = 40;
    // Posted apart from the list above because this notification carries a state as its payload.
    center.post(kNotificationRemotePollStateChanged, ZRRemotePollState::polling);
    EXPECT_TRUE(settles([&] { return participants() == QStringLiteral("40"); }));

    // Another name is ignored.
    client.connections = 41;
    center.post(kNotificationMobileResponsesLostConnection);
    // There is no change to wait for, so the loop runs for a fixed time; a wrongly queued redraw
    // would then show 41.
    QTest::qWait(30);
    EXPECT_EQ(participants(), QStringLiteral("40"));
}

TEST_F(SessionInformationTest, ReceiverChannelsAreJoinedInOrderAndHideWhenTheLastGoes)
{
    panel->show();
    attach(QStringLiteral("r1"), 41);
    remotePoll.startRemotePolling();
    EXPECT_TRUE(settles([&] { return channelsShown(); }));
    EXPECT_EQ(channels(), QStringLiteral("41"));
    attach(QStringLiteral("r2"), 42);
    EXPECT_TRUE(settles([&] { return channels() == QStringLiteral("41, 42"); }));
    EXPECT_EQ(sessionLine(), QStringLiteral("Not Connected")) << "channels show without a session too";
    checkShownWindow(panel.get(), QStringLiteral("channels"));

    // The session line plays no part here; removing both receivers is what hides the channel view.
    remotePoll.detachReceiver(QStringLiteral("r1"));
    remotePoll.detachReceiver(QStringLiteral("r2"));
    EXPECT_TRUE(settles([&] { return !channelsShown(); }));
    EXPECT_EQ(channels(), QStringLiteral("41, 42")) << "the label keeps its last text";
}

TEST_F(SessionInformationTest, ABurstFromAnotherThreadGivesCompleteUpdates)
{
    panel->show();
    client.setCurrent(ZRVXSession{QStringLiteral("XYZ"), {}, {}, std::nullopt});
    client.connections = 5;
    std::thread poster([&] {
        for (int post = 0; post < 5; ++post)
            center.post(kNotificationMobileResponsesConnectionCountUpdated);
    });
    // The main thread blocks here without running its event loop, so the panel is checked only
    // after all five posts are made.
    poster.join();
    // Waits for the final state and does not count the redraws, so several posts may share one.
    EXPECT_TRUE(settles([&] { return participants() == QStringLiteral("5"); }));
    EXPECT_EQ(sessionLine(), QStringLiteral("Session ID: XYZ"));
}

TEST_F(SessionInformationTest, NotificationsAfterThePanelIsGoneReachNothing)
{
    panel->show();
    center.post(kNotificationMobileResponsesConnected);
    // The first post may still have a redraw queued when the panel goes; the second finds no panel
    // at all.
    panel.reset();
    center.post(kNotificationMobileResponsesConnected);
    QTest::qWait(20);
    // Getting here without a crash is the result.
    SUCCEED();
}

} // namespace
