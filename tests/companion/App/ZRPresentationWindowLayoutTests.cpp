#include "Main Window/ZRPresentationWindowLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRPresentationWindowLayoutTests, PowerPointGoesBelowTheToolbarOnA900PointScreen)
{
    // The toolbar's lower edge is 600 points above the bottom of the 900-point-high screen.
    const QRectF toolbar(40, 200, 800, 100);
    const QRectF visible(0, 0, 1440, 900);

    const QRectF bounds = presentationWindowBounds(toolbar, visible);

    EXPECT_EQ(bounds.x(), 40);
    EXPECT_EQ(bounds.y(), 320);
    EXPECT_EQ(bounds.width(), 1140);
    EXPECT_EQ(bounds.height(), 900);

    // The task pane's column is what PowerPoint's window leaves on the right.
    EXPECT_EQ(taskPaneColumn(toolbar, visible), QRectF(1140, 320, 300, 580));
}

} // namespace
