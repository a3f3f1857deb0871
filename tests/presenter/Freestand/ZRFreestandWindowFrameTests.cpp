/*
 * Checks the arithmetic that places the freestand strip: restoring a saved frame, saving one, and
 * the default positions of the strip and its sheets. The functions are static and take the screens
 * as plain rectangles, so no display is needed.
 */
#include "Freestand/ZRFreestandWindowFrame.h"

#include <gtest/gtest.h>

namespace {

// Two screens side by side meet at x 1920; the second is 56 pixels less tall.
const QList<QRect> kScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

TEST(ZRFreestandWindowFrameTests, ASavedFrameComesBackOnlyWhereItLiesWhollyOnAScreen)
{
    const QSize size(700, 80);
    struct Case {
        QRectF saved;
        std::optional<QPoint> restored;
    };
    // The whole frame must fit one screen. At x 1800 it would end at 2500, past the first screen;
    // at y 1050 it would end at 1130, below 1080.
    const Case cases[] = {
        {QRectF(100, 50, 700, 80), QPoint(100, 50)},
        // On the second screen.
        {QRectF(2000, 900, 700, 80), QPoint(2000, 900)},
        // Across the two screens.
        {QRectF(1800, 50, 700, 80), std::nullopt},
        // Off every screen, and below the last one.
        {QRectF(-900, 50, 700, 80), std::nullopt},
        {QRectF(100, 1050, 700, 80), std::nullopt},
        // Nothing saved.
        {QRectF(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRFreestandWindowFrame::restoredPosition(c.saved, size, kScreens), c.restored)
            << c.saved.x() << "," << c.saved.y();
}

TEST(ZRFreestandWindowFrameTests, TheSavedFrameIsTheTopLeftCornerAndTheSize)
{
    EXPECT_EQ(ZRFreestandWindowFrame::savedFrame(QRect(120, 40, 650, 90)), QRectF(120, 40, 650, 90));
    // Saved and restored, a frame stays where it was.
    const QRect frame(300, 200, 650, 90);
    EXPECT_EQ(
        ZRFreestandWindowFrame::restoredPosition(ZRFreestandWindowFrame::savedFrame(frame), frame.size(), kScreens),
        frame.topLeft());
}

TEST(ZRFreestandWindowFrameTests, AFirstStripSitsAtTheTopCentreAndSheetsBelowItsTopBar)
{
    // Centred: (1920 - 700) / 2 is 610. The top is 24 below the area's own top of 30.
    EXPECT_EQ(ZRFreestandWindowFrame::defaultPosition(QSize(700, 80), QRect(0, 30, 1920, 1050)), QPoint(610, 54));
    // A strip wider than the area would be centred at 50, left of the area, so it starts at the
    // left edge, 100.
    EXPECT_EQ(ZRFreestandWindowFrame::defaultPosition(QSize(900, 80), QRect(100, 0, 800, 600)), QPoint(100, 24));
    // The sheet is centred on the strip, 610 + (700 - 500) / 2, and starts 54 below its top.
    EXPECT_EQ(ZRFreestandWindowFrame::sheetPosition(QRect(610, 54, 700, 80), QSize(500, 400)), QPoint(710, 108));
}

} // namespace
