/*
 * Drives the join window and checks its address, join code, QR code and clicker channel panel. The
 * session, the clicker settings and the receivers each change through a setter or a notification,
 * often on a worker thread, and the widgets follow on the main thread. Tests therefore wait after
 * a change made on a worker, but check at once after a settings notification posted on the main
 * thread.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "PollingWindowFixture.h"
#include "ZKPollingWindows/ZRJoinInfoViewController.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPollingWindows/ZRQRCodeImageView.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRPPresenterMessage.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/WindowCheck.h"

#include <QCoreApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <thread>

namespace {

class ZRJoinInfoViewControllerTests : public PollingWindowFixture
{
protected:
    ZRJoinInfoViewControllerTests()
    {
        // The window takes the controller in the next line; once its content controller is
        // cleared, joinInfo must not be used.
        joinInfo = new ZRJoinInfoViewController(settings, remotePoll, center);
        window.setContentViewController(joinInfo);
    }

    QLabel* label(const char* name) const { return joinInfo->findChild<QLabel*>(QString::fromLatin1(name)); }
    QWidget* view(const char* name) const { return joinInfo->findChild<QWidget*>(QString::fromLatin1(name)); }
    ZRQRCodeImageView* qrCode() const { return joinInfo->findChild<ZRQRCodeImageView*>(QStringLiteral("imageQRCode")); }
    bool clickerPanelShown() const
    {
        // isVisibleTo asks whether a view would show if joinInfo did, so this also works before
        // the window is shown. The panel counts as shown only together with its separator.
        return view("viewClickerChannelsContainer")->isVisibleTo(joinInfo)
            && view("viewSeparatorVertical2")->isVisibleTo(joinInfo);
    }

    WindowController window;
    ZRJoinInfoViewController* joinInfo = nullptr;
};

TEST_F(ZRJoinInfoViewControllerTests, ShowsTheAddressAtOnceAndTheSessionsCodeAndQRCodeOnceItIsSet)
{
    window.showWindow();
    EXPECT_EQ(label("labelLinkForGoTo")->text(), ZRServerURLs::pollingDomain());
    EXPECT_TRUE(label("labelJoinCode")->text().isEmpty());
    EXPECT_TRUE(qrCode()->image().isNull());
    EXPECT_TRUE(view("viewSeparatorVertical1")->isVisibleTo(joinInfo));
    EXPECT_FALSE(clickerPanelShown());

    // The join ends the worker's call, but the widgets may change only once the main queue runs,
    // hence the wait.
    std::thread([this] { joinInfo->setPollingSession(session); }).join();
    ASSERT_TRUE(waitFor([&] { return !qrCode()->image().isNull(); }));
    EXPECT_EQ(label("labelJoinCode")->text(), QStringLiteral("DEMO24"));
    // Read from a grab of the whole window, so the code must be legible as laid out. The fixture
    // allows simulated polling, so it carries the address from the settings.
    EXPECT_EQ(qrCodeShownBy(*window.window()), settings.systemSettings().simulatedPollingJoinAddress());
    checkShownWindow(window.window());
    expectCentred(window.window());
}

TEST_F(ZRJoinInfoViewControllerTests, ClickerPanelShowsTheReceiversChannelsOnlyWhileClickerSupportIsOn)
{
    remotePoll.attachReceiver({QStringLiteral("r1"), 41});
    remotePoll.attachReceiver({QStringLiteral("r2"), 7});
    remotePoll.startRemotePolling();
    // Channels keep the order in which the receivers were attached and are not sorted.
    ASSERT_EQ(remotePoll.channelText(), QStringLiteral("41, 7"));
    window.showWindow();
    EXPECT_FALSE(clickerPanelShown()) << "clicker support is off";

    // Changing the setting does not move the panel by itself; the notification makes the window
    // read it again.
    settings.softwareSettings().setClickerSupportEnabled(true);
    center.post(kNotificationClickerSettingsReset);
    EXPECT_TRUE(clickerPanelShown());
    EXPECT_EQ(label("channelNumberLabel")->text(), QStringLiteral("41, 7"));
    joinInfo->setPollingSession(session);
    ASSERT_TRUE(waitFor([&] { return !qrCode()->image().isNull(); }));
    checkShownWindow(window.window());

    // The receivers' notifications come from the controller's threads.
    std::thread([this] { remotePoll.detachReceiver(QStringLiteral("r1")); }).join();
    EXPECT_TRUE(waitFor([&] { return label("channelNumberLabel")->text() == QStringLiteral("7"); }));
    std::thread([this] { remotePoll.detachReceiver(QStringLiteral("r2")); }).join();
    // With the last receiver gone the label falls back to placeholders, and the panel stays
    // because clicker support is still on.
    EXPECT_TRUE(waitFor([&] { return label("channelNumberLabel")->text() == QStringLiteral("##, ##, ##, ##, ##"); }));
    EXPECT_TRUE(clickerPanelShown());

    // Other notifications change nothing.
    settings.softwareSettings().setClickerSupportEnabled(false);
    // The setting is now off, so the panel would vanish if this unrelated notification made the
    // window read the settings again.
    center.post(kNotificationTollexMessage, ZRRPPresenterMessage{});
    EXPECT_TRUE(clickerPanelShown());
}

TEST_F(ZRJoinInfoViewControllerTests, ClickerSettingsResetFromAWorkerThreadHidesThePanelOnTheMainThread)
{
    settings.softwareSettings().setClickerSupportEnabled(true);
    // Posted before the window is shown, and the panel must still be there when it opens.
    center.post(kNotificationClickerSettingsReset);
    window.showWindow();
    ASSERT_TRUE(clickerPanelShown());
    EXPECT_EQ(label("channelNumberLabel")->text(), QStringLiteral("##, ##, ##, ##, ##"));

    settings.softwareSettings().setClickerSupportEnabled(false);
    std::thread([this] { center.post(kNotificationClickerSettingsReset); }).join();
    EXPECT_TRUE(waitFor([&] { return !clickerPanelShown(); }));
}

TEST_F(ZRJoinInfoViewControllerTests, UpdatesQueuedForADeletedWindowAreDropped)
{
    settings.softwareSettings().setClickerSupportEnabled(true);
    window.showWindow();
    // The main thread is blocked in the join, so updates queued by these two calls cannot run
    // before the controller is removed.
    std::thread([this] {
        center.post(kNotificationRemotePollStatusUpdated);
        joinInfo->setPollingSession(session);
    }).join();
    window.setContentViewController(nullptr);
    // Runs whatever is still queued, now that its target has gone.
    QCoreApplication::processEvents();
    // Nothing observes the centre any more.
    center.post(kNotificationClickerSettingsReset);
}

TEST(PollingWindowsStoryboards, JoinInfoWindowIsTheInitialControllerOfItsStoryboard)
{
    // The storyboard is looked up by name, so it has to be registered first.
    registerPollingWindowsStoryboards();
    const auto controller = controllerCast<WindowController>(
        Storyboard::named(QStringLiteral("JoinInfoWindow")).instantiateInitialController());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(qobject_cast<ZRJoinInfoViewController*>(controller->contentViewController()));
}

} // namespace
