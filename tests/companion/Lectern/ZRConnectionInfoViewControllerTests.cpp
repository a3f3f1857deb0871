/*
 * Exercises the panel that shows the connection state and the receivers' channels. Tests change
 * the state in a fake web service client, the session or the remote poll, then post a notification
 * and wait until both labels show the expected text. The state has to be changed before the post,
 * because the notification is what prompts the panel to read it again. The last test destroys the
 * panel while an update may still be queued.
 */
#include "Lectern/ZRConnectionInfoViewController.h"
#include "SessionTestFixture.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QTest>

#include <mutex>
#include <thread>

namespace {

// A mobile-responses client whose running session the test sets.
class FakeMobileResponses final : public ZRMobileResponsesWebServiceProtocol
{
public:
    void setSession(std::optional<ZRVXSession> session)
    {
        // The setter and the getter take the same lock because notifications are also posted from
        // another thread. The getter returns a copy, so no reference to the guarded value escapes.
        const std::scoped_lock lock(m_mutex);
        m_session = std::move(session);
    }
    std::optional<ZRVXSession> currentSession() const override
    {
        const std::scoped_lock lock(m_mutex);
        return m_session;
    }
    std::optional<ZRVXQuestion> currentQuestion() const override { return std::nullopt; }
    std::optional<ZRVXSession> recentSession() const override { return std::nullopt; }
    int connectionCount() const override { return 0; }
    // Completes immediately with two empty values, so no caller is left waiting.
    void createSession(CreateSessionCompletion completion) override { completion(std::nullopt, std::nullopt); }

private:
    mutable std::mutex m_mutex;
    std::optional<ZRVXSession> m_session;
};

class ConnectionPanelTest : public SessionTestFixture
{
protected:
    ConnectionPanelTest()
    {
        panel = std::make_unique<ZRConnectionInfoViewController>(mobileResponses, *session, remotePoll, center);
    }

    QString connection() const { return panel->connectionLabel()->text(); }
    // A hidden label counts as empty text, so expecting an empty string accepts a hidden label as
    // well as a blank one.
    QString channels() const { return panel->channelLabel()->isHidden() ? QString() : panel->channelLabel()->text(); }
    // Both labels must match in the same check; a panel that has updated only one of them keeps
    // the wait going.
    bool becomes(const QString& connectionText, const QString& channelText)
    {
        return waitFor([&] { return connection() == connectionText && channels() == channelText; });
    }

    FakeMobileResponses mobileResponses;
    // Declared after the fake client, so the panel is destroyed before the client it refers to.
    std::unique_ptr<ZRConnectionInfoViewController> panel;
};

TEST_F(ConnectionPanelTest, NoSessionShowsSimulatedOrNotConnectedAndNeverChannels)
{
    session->setAllowSimulated(true);
    // A receiver with a channel is attached on purpose: the channel label must stay hidden for
    // lack of a session, not for lack of channels.
    remotePoll.attachReceiver({QStringLiteral("r1"), 41});
    remotePoll.startRemotePolling();
    panel->show();
    EXPECT_EQ(connection(), QStringLiteral("Simulated Polling"));
    EXPECT_TRUE(panel->channelLabel()->isHidden());

    session->setAllowSimulated(false);
    center.post(kNotificationMobileResponsesDisconnected);
    EXPECT_TRUE(becomes(QStringLiteral("Not Connected"), QStringLiteral("")));
}

TEST_F(ConnectionPanelTest, LiveSessionShowsItsIdAndTheReceiversChannels)
{
    panel->show();
    mobileResponses.setSession(ZRVXSession{QStringLiteral("ABC123"), QStringLiteral("Biology"), {}, std::nullopt});
    // Posted from another thread, as the service's client does.
    std::thread([this] { center.post(kNotificationMobileResponsesConnected); }).join();
    EXPECT_TRUE(becomes(QStringLiteral("Session ID: ABC123"), QStringLiteral("")));

    remotePoll.attachReceiver({QStringLiteral("r1"), 41});
    remotePoll.attachReceiver({QStringLiteral("r2"), 7});
    remotePoll.startRemotePolling();
    center.post(kNotificationRemotePollStatusUpdated);
    // The receiver attached first is listed first, so 41 comes before 7 and the numbers are not
    // sorted upwards.
    EXPECT_TRUE(becomes(QStringLiteral("Session ID: ABC123"), QStringLiteral("Channel: 41, 7")));
    checkShownWindow(panel.get());

    remotePoll.detachReceiver(QStringLiteral("r1"));
    center.post(kNotificationRemotePollStatusUpdated);
    EXPECT_TRUE(becomes(QStringLiteral("Session ID: ABC123"), QStringLiteral("Channel: 7")));
    remotePoll.detachReceiver(QStringLiteral("r2"));
    center.post(kNotificationRemotePollStatusUpdated);
    // With the last receiver gone the whole channel text disappears, including its "Channel:"
    // prefix.
    EXPECT_TRUE(becomes(QStringLiteral("Session ID: ABC123"), QStringLiteral("")));
}

// There is nothing to compare here; the test passes if nothing touches the destroyed panel. The
// first post may leave an update queued, which the first wait would deliver. The second post would
// reach an observer that was still registered.
TEST_F(ConnectionPanelTest, ADestroyedPanelStopsObservingAndDropsQueuedUpdates)
{
    panel->show();
    center.post(kNotificationMobileResponsesConnected);
    panel.reset();
    QTest::qWait(20);
    center.post(kNotificationMobileResponsesConnected);
    QTest::qWait(20);
}

} // namespace
