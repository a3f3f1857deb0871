/*
 * Opens the settings window through its storyboard, checks the About page with its update button,
 * and checks that the close button and Escape both end a modal run. The storyboard has to be
 * registered before a window is asked for by name. The closing test is written once and run for
 * each value of a small enum.
 */
#include "AppKit/Storyboard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRFullVersion.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKUI/ZRModalWindowController.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ZRSettingsViewControllerTests, AboutTabShowsProductAndVersionAndAsksForUpdates)
{
    // Set before the window is created, since the mode decides which pages it gets.
    ZRSettingsViewController::setSettingsMode(ZRSettingsViewController::kCompanionSettingsMode);
    registerSettingsStoryboard();
    auto window = controllerCast<ZRModalWindowController>(
        Storyboard::named(kSettingsStoryboardName).instantiateInitialController());
    ASSERT_TRUE(window);
    auto* settings = qobject_cast<ZRSettingsViewController*>(window->contentViewController());
    ASSERT_TRUE(settings);
    int checks = 0;
    // The storyboard was registered without a center of its own, so the request is awaited on the
    // default one. The token must stay in scope until the count is read.
    auto token = NotificationCenter::defaultCenter().addObserver(kNotificationCheckForUpdates,
                                                                 [&](const Notification&) { ++checks; });

    settings->setSelectedTab(ZRSettingsViewController::kAboutTab);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("checkForUpdatesButton")), Qt::LeftButton);

    EXPECT_EQ(settings->findChild<QLabel*>(QStringLiteral("productLabel"))->text(), QStringLiteral("Corvina"));
    EXPECT_EQ(settings->findChild<QLabel*>(QStringLiteral("versionLabel"))->text(),
              QStringLiteral("Version ") + fullVersion());
    EXPECT_EQ(checks, 1);
}

enum class Closing { closeButton, escapeKey };

class ZRSettingsWindowClosingTests : public ::testing::TestWithParam<Closing>
{};

TEST_P(ZRSettingsWindowClosingTests, CloseButtonAndEscapeEndTheModalRun)
{
    registerSettingsStoryboard();
    auto window = controllerCast<ZRModalWindowController>(
        Storyboard::named(kSettingsStoryboardName).instantiateInitialController());
    ASSERT_TRUE(window);
    bool ended = false;
    // Returns while the window is still modal, which the next assertion needs, so the end is
    // learned through the callback.
    window->runModal([&] { ended = true; });

    ASSERT_TRUE(window->isRunningModal());
    checkShownWindow(window->window());
    expectCentred(window->window());
    auto* close = window->window()->findChild<QPushButton*>(QStringLiteral("closeButton"));
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible());
    // The click goes to the button itself, the key to the window as a whole.
    if (GetParam() == Closing::closeButton)
        QTest::mouseClick(close, Qt::LeftButton);
    else
        QTest::keyClick(window->window(), Qt::Key_Escape);

    EXPECT_FALSE(window->isRunningModal());
    EXPECT_FALSE(window->window()->isVisible());
    // The run is over and the window hidden at once, but the callback may need the event loop, so
    // it gets up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended; }, 2000));
}

INSTANTIATE_TEST_SUITE_P(Ways, ZRSettingsWindowClosingTests,
                         ::testing::Values(Closing::closeButton, Closing::escapeKey),
                         [](const ::testing::TestParamInfo<Closing>& info) {
                             // Test names may hold only letters, digits and underscores here and
                             // must differ; without this function they would be plain indexes.
                             return info.param == Closing::closeButton ? "closeButton" : "escapeKey";
                         });

} // namespace
