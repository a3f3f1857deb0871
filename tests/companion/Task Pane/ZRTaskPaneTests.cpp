#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "Task Pane/ZREmptyTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "support/WindowCheck.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ZRTaskPaneWindowTests : public ::testing::TestWithParam<bool>
{};

TEST_P(ZRTaskPaneWindowTests, BecomingActiveAsksForTheSlideAndSelectionOnlyWithoutEvents)
{
    const bool eventsSupported = GetParam();
    QList<ZRPowerPointMacro> macros;
    NotificationCenter center;
    ZRTaskPaneWindowController controller({[eventsSupported] { return eventsSupported; },
                                           [&macros](const ZRPowerPointMacro& macro) {
                                               macros << macro;
                                               return true;
                                           }});
    controller.setContentViewController(new ZRTaskPaneViewController(center));

    controller.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));

    const QList<ZRPowerPointMacro> expected{ZRPowerPointMacros::sendCurrentSlideInfo(QStringLiteral("RefreshTaskPane")),
                                            ZRPowerPointMacros::sendSelectedSlides()};
    EXPECT_EQ(macros, eventsSupported ? QList<ZRPowerPointMacro>{} : expected);
}

INSTANTIATE_TEST_SUITE_P(Events, ZRTaskPaneWindowTests, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "supported" : "notSupported";
                         });

// A host without a child pane gave the window no size, and such a window is never mapped.
TEST(ZRTaskPaneWindowLookTests, OpensWithTheEmptyPaneAndItsHint)
{
    NotificationCenter center;
    ZRTaskPaneWindowController controller({});
    auto* host = new ZRTaskPaneViewController(center);
    controller.setContentViewController(host);

    controller.showWindow();

    checkShownWindow(controller.window());
    ASSERT_TRUE(host->emptyController());
    EXPECT_EQ(host->emptyController()->parentWidget(), host->containerView());
    EXPECT_TRUE(host->emptyController()->isVisible());
    EXPECT_EQ(host->emptyController()->lblDetail()->text(),
              QStringLiteral("Click \"Add New\" from the Corvina toolbar to add a question."));
}

TEST(ZRTaskPaneViewControllerTests, KeepsTheVisibilityOnlyFromABool)
{
    NotificationCenter center;
    ZRTaskPaneViewController pane(center);
    EXPECT_TRUE(pane.windowVisible());

    center.post(kNotificationTaskPaneVisibilityChanged, false);
    EXPECT_FALSE(pane.windowVisible());
    center.post(kNotificationTaskPaneVisibilityChanged, true);
    EXPECT_TRUE(pane.windowVisible());
    center.post(NotificationName<int>(kNotificationTaskPaneVisibilityChanged), 0);
    EXPECT_TRUE(pane.windowVisible());
    center.post(kNotificationTaskPaneVisibilityChanged, false);
    EXPECT_FALSE(pane.windowVisible());
}

} // namespace
