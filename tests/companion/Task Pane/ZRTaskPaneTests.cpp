#include "NotificationCenter.h"
#include "ZRPowerPointMacros.h"
#include "ZRTaskPaneNotifications.h"
#include "ZRTaskPaneViewController.h"
#include "ZRTaskPaneWindowController.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ZRTaskPaneWindowTests : public ::testing::TestWithParam<bool> {};

TEST_P(ZRTaskPaneWindowTests, BecomingActiveAsksForTheSlideAndSelectionOnlyWithoutEvents)
{
    const bool eventsSupported = GetParam();
    QList<ZRPowerPointMacro> macros;
    ZRTaskPaneWindowController controller({[eventsSupported] { return eventsSupported; },
                                           [&macros](const ZRPowerPointMacro& macro) {
                                               macros << macro;
                                               return true;
                                           }});

    controller.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));

    const QList<ZRPowerPointMacro> expected{ZRPowerPointMacros::sendCurrentSlideInfo(QStringLiteral("RefreshTaskPane")),
                                            ZRPowerPointMacros::sendSelectedSlides()};
    EXPECT_EQ(macros, eventsSupported ? QList<ZRPowerPointMacro>{} : expected);
}

INSTANTIATE_TEST_SUITE_P(Events, ZRTaskPaneWindowTests, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "supported" : "notSupported"; });

TEST(ZRTaskPaneViewControllerTests, KeepsTheVisibilityOnlyFromABool)
{
    NotificationCenter center;
    ZRTaskPaneViewController pane(center);

    center.post(kNotificationTaskPaneVisibilityChanged, true);
    EXPECT_TRUE(pane.windowVisible());
    center.post(NotificationName<int>(kNotificationTaskPaneVisibilityChanged), 0);
    EXPECT_TRUE(pane.windowVisible());
    center.post(kNotificationTaskPaneVisibilityChanged, false);
    EXPECT_FALSE(pane.windowVisible());
}

} // namespace
