#include "NotificationCenter.h"
#include "Storyboard.h"
#include "ZKSettingsNotifications.h"
#include "ZRFullVersion.h"
#include "ZRModalWindowController.h"
#include "ZRSettingsStoryboard.h"
#include "ZRSettingsViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ZRSettingsViewControllerTests, AboutTabShowsProductAndVersionAndAsksForUpdates)
{
    registerSettingsStoryboard();
    auto window = controllerCast<ZRModalWindowController>(Storyboard::named(kSettingsStoryboardName).instantiateInitialController());
    ASSERT_TRUE(window);
    auto* settings = qobject_cast<ZRSettingsViewController*>(window->contentViewController());
    ASSERT_TRUE(settings);
    int checks = 0;
    auto token = NotificationCenter::defaultCenter().addObserver(kNotificationCheckForUpdates, [&](const Notification&) { ++checks; });

    settings->setSelectedTab(ZRSettingsViewController::kAboutTab);
    QTest::mouseClick(settings->findChild<QPushButton*>(QStringLiteral("checkForUpdatesButton")), Qt::LeftButton);

    EXPECT_EQ(settings->findChild<QLabel*>(QStringLiteral("productLabel"))->text(), QStringLiteral("Corvina"));
    EXPECT_EQ(settings->findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("Version ") + fullVersion());
    EXPECT_EQ(checks, 1);
}

} // namespace
