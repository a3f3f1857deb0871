/*
 * Launches the proxy against a fake PowerPoint and checks the whole round trip. The proxy runs the
 * registration script and the start-up macros, and the last macro makes the fake send its theme
 * colours back through the messenger, which posts them as a notification. The fixture stores that
 * notification under a mutex and the test polls for it. The fake must know the message port's
 * path, and the settings the channel, before launch. The suite runs once over the socket and once
 * over the message port.
 */
#include "AppleScript/ZRScriptRunner.h"
#include "PowerPoint Setup/ZRPowerPointMessenger.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointThemeColors.h"
#include "ProxyTestFixture.h"
#include "ZKAnalytics/ZRAnalyticsReporting.h"
#include "support/FakePowerPoint.h"

#include <QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <optional>

namespace {

class InertAnalytics final : public ZRAnalyticsReporting
{
public:
    void setReportingEnabled(bool) override {}
};

// The real companion side (proxy, runner, messenger with its listener and message port)
// against the fake PowerPoint.
class PowerPointLaunchTests : public ProxyTestFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        ProxyTestFixture::SetUp();
        // A fatal assertion in SetUp keeps the test body from running. The port check must come
        // before the next statement, which dereferences the pointer to read the socket path.
        ASSERT_TRUE(m_fake.isValid());
        ASSERT_NE(m_messenger.messagePort(), nullptr);
        m_fake.updateState({{QStringLiteral("messagePortPath"), m_messenger.messagePort()->socketPath()}});
        m_settings.softwareSettings().setUsePowerPointSockets(GetParam());
        // The observer copies the colours, so the test does not depend on how long the
        // notification's object lives.
        m_token = m_center.addObserver(kNotificationThemeColors, [this](const Notification& notification) {
            if (const auto* colors = notification.object<ZRPowerPointThemeColors>()) {
                std::lock_guard lock(m_mutex);
                m_themeColors = *colors;
            }
        });
    }

    ZRPowerPointProxy::Services services()
    {
        ZRPowerPointProxy::Services services = ProxyTestFixture::services(m_runner);
        // A free port of the system's choosing, written back for "SetUseSocket".
        services.startSocketServer = [this](int) {
            const bool listening = m_messenger.socketServer().startServer(0);
            // Has to follow startServer, because port 0 only turns into a real number once the
            // server listens. The result is held in a local so that the port is stored before
            // returning it.
            m_settings.systemSettings().setPowerPointSocketPort(m_messenger.socketServer().listeningPort());
            return listening;
        };
        return services;
    }

    // Returns a copy made under the lock, so the caller can inspect it while the observer writes
    // again.
    std::optional<ZRPowerPointThemeColors> themeColors() const
    {
        std::lock_guard lock(m_mutex);
        return m_themeColors;
    }

    FakePowerPoint m_fake{m_settings};
    ZRScriptRunner m_runner{m_settings.systemSettings(), m_logger};
    InertAnalytics m_analytics;
    ZRPowerPointMessenger m_messenger{m_platform.portFolder(), m_center, m_settings, m_analytics, m_logger};
    mutable std::mutex m_mutex;
    std::optional<ZRPowerPointThemeColors> m_themeColors;
    // Declared last and so destroyed first, before the mutex and the colours that the observer's
    // callback uses.
    ObserverToken m_token;
};

TEST_P(PowerPointLaunchTests, LaunchRegistersTheAddInAndTheThemeColoursArriveAsANotification)
{
    ZRPowerPointProxy proxy(services());

    ASSERT_TRUE(proxy.launchPowerPoint());

    // Expected for both parameters: the socket server listens even when the message port is the
    // channel in use.
    EXPECT_GT(m_messenger.socketServer().listeningPort(), 0);
    const QList<QJsonObject> calls = m_fake.calls();
    ASSERT_FALSE(calls.isEmpty());
    EXPECT_EQ(calls.first().value(QStringLiteral("script")).toString(), QStringLiteral("register"));
    EXPECT_EQ(m_fake.macroNames(),
              (QStringList{QStringLiteral("SetUseSocket"), QStringLiteral("SetPaths"),
                           QStringLiteral("SetShapeDescriptionText"), QStringLiteral("SetPresentationInfo"),
                           QStringLiteral("SendThemeColors")}));

    // Processes events while waiting and returns as soon as the colours are there, after at most
    // five seconds. The assertion protects the dereference that follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return themeColors().has_value(); }, 5000));
    const ZRPowerPointThemeColors colors = *themeColors();
    EXPECT_EQ(colors.action, QStringLiteral("Initialize"));
    EXPECT_EQ(colors.chartColors.size(), 10);
    // The fake's first theme colour, 0x4472C4, holds red in its lowest byte.
    EXPECT_EQ(colors.chartColors.first(), QColor(0xC4, 0x72, 0x44));
    EXPECT_EQ(colors.labelColor, QColor(Qt::black));

    const QString channel = GetParam() ? QStringLiteral("socket") : QStringLiteral("messagePort");
    const QList<QJsonObject> sent = m_fake.calls(QStringLiteral("sent"));
    // A single entry shows that the colours went over the chosen channel and were not sent over
    // the other one as well.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().value(QStringLiteral("channel")).toString(), channel);
}

INSTANTIATE_TEST_SUITE_P(Channels, PowerPointLaunchTests, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Socket") : std::string("MessagePort");
                         });

} // namespace
