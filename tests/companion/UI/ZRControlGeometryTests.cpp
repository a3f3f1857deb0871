/*
 * Pins the pure calculations behind the controls to worked numbers: badge layout and text, label,
 * card, pop-up and box rectangles, and the countdown text. Sizes go in and rectangles or strings
 * come out, so no widget is needed; only the badge drawing test paints, into a plain image. Text
 * sizes are passed in as numbers, which keeps the layout results independent of the installed
 * fonts.
 */
#include "Lectern/ZRCountdownTimeText.h"
#include "UI/Buttons/ZRButtonBadge.h"
#include "UI/ZRControlGeometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Horizontal positions are distances leftwards from the cell's right edge, so a case holds for any
// cell width W. For W = 80 the first case puts the badge at 80 - 24.5 = 55.5 and its text at 80 -
// 18.5 = 61.5.
struct BadgeCase {
    double textWidth;
    double badgeLeftFromRight; // W minus the badge's left edge
    double badgeWidth;
    double textLeftFromRight;
};

class ZRButtonBadgeLayoutTests : public ::testing::TestWithParam<BadgeCase>
{};

TEST_P(ZRButtonBadgeLayoutTests, BadgeAndTextSitAtTheTopRight)
{
    const BadgeCase c = GetParam();
    const double cellWidth = 80;
    const ZRButtonBadge::Layout layout = ZRButtonBadge::layout(cellWidth, QSizeF(c.textWidth, 14));
    EXPECT_DOUBLE_EQ(layout.badgeRect.left(), cellWidth - c.badgeLeftFromRight);
    EXPECT_DOUBLE_EQ(layout.badgeRect.width(), c.badgeWidth);
    EXPECT_DOUBLE_EQ(layout.badgeRect.top(), 0);
    EXPECT_DOUBLE_EQ(layout.badgeRect.height(), 19);
    EXPECT_DOUBLE_EQ(layout.textRect.left(), cellWidth - c.textLeftFromRight);
    // The 14 high text is centred in the 19 high badge: (19 - 14) / 2 = 2.5.
    EXPECT_DOUBLE_EQ(layout.textRect.top(), 2.5);
    EXPECT_DOUBLE_EQ(layout.textRect.height(), 14);
}

// Text 20 wide gives a badge of 25, 5 more than the text. Text 12 wide gives 17 by the same sum,
// and text 7 wide also gets 17 instead of 12, so narrow counts do not shrink the bubble further.
INSTANTIATE_TEST_SUITE_P(WorkedNumbers, ZRButtonBadgeLayoutTests,
                         ::testing::Values(BadgeCase{7, 24.5, 17, 18.5}, BadgeCase{20, 35, 25, 32.5},
                                           BadgeCase{12, 27, 17, 24.5}));

TEST(ZRButtonBadgeTests, TextCapsAt99PlusAndZeroStillShows)
{
    EXPECT_EQ(ZRButtonBadge::text(0), QStringLiteral("0"));
    EXPECT_EQ(ZRButtonBadge::text(99), QStringLiteral("99"));
    // 99 is the last count written out and 100 the first to be capped.
    EXPECT_EQ(ZRButtonBadge::text(100), QStringLiteral("99+"));
    EXPECT_EQ(ZRButtonBadge::text(12345), QStringLiteral("99+"));
}

TEST(ZRButtonBadgeTests, DrawsABlueBubbleOnlyForACount)
{
    QImage image(60, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // Only one painter may be active on an image at a time, so each lives in its own block and
        // has finished before the pixels are read.
        QPainter painter(&image);
        ZRButtonBadge::draw(painter, 60, std::nullopt);
    }
    EXPECT_EQ(image.pixelColor(60 - 16, 2), QColor(Qt::white));
    {
        QPainter painter(&image);
        ZRButtonBadge::draw(painter, 60, 100);
    }
    // The badge's right part lies at W - 10 whatever the text; its top-right corner is rounded.
    EXPECT_EQ(image.pixelColor(60 - 12, 9), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(59, 0), QColor(Qt::white));
}

TEST(ZRControlGeometryTests, WorkedNumbers)
{
    // The text starts at (120 - 60) / 2 = 30. The rectangle is 10 larger than the text both ways,
    // and its top is 2.5 above the centred (40 - 14) / 2 = 13.
    EXPECT_EQ(ZRControlGeometry::pollingLabelTextRect(QSizeF(120, 40), QSizeF(60, 14)), QRectF(30, 10.5, 70, 24));
    EXPECT_EQ(ZRControlGeometry::centredTitleRect(QRectF(0, 0, 200, 100), 20), QRectF(0, 40, 200, 20));
    // A title as high as its area leaves nothing to centre, so the area comes back unchanged.
    EXPECT_EQ(ZRControlGeometry::centredTitleRect(QRectF(5, 10, 50, 30), 30), QRectF(5, 10, 50, 30));
    EXPECT_EQ(ZRControlGeometry::floatingCardRect(QSizeF(300, 80)), QRectF(5, 5, 290, 70));
    // Padding moves the rectangle by (10, 4) and keeps its size.
    EXPECT_EQ(ZRControlGeometry::padded(QRectF(2, 3, 20, 10), 10, 4), QRectF(12, 7, 20, 10));
}

TEST(ZRCountdownTimeTextTests, MinutesAndTwoDigitSeconds)
{
    // Minutes do not roll over into hours, so 3600 gives 60:00, and a negative time reads as zero.
    const std::pair<int, QString> cases[] = {{0, QStringLiteral("0:00")},     {9, QStringLiteral("0:09")},
                                             {65, QStringLiteral("1:05")},    {600, QStringLiteral("10:00")},
                                             {3600, QStringLiteral("60:00")}, {-5, QStringLiteral("0:00")}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ZRCountdownTimeText::text(seconds), text) << seconds;
}

} // namespace

namespace {

TEST(ZRThemePopUpGeometryTests, ImageSitsAtTheTopAboveATitleAndCentredWithout)
{
    const QSizeF frame(60, 50);
    const QSizeF image(20, 16);
    EXPECT_EQ(ZRControlGeometry::themePopUpImageRect(frame, image, false), QRectF(20, 0, 20, 16));
    // With true the image is centred vertically, (50 - 16) / 2 = 17; with false it stays at the
    // top. Horizontally it is centred both times, (60 - 20) / 2 = 20.
    EXPECT_EQ(ZRControlGeometry::themePopUpImageRect(frame, image, true), QRectF(20, 17, 20, 16));
    // The title gets what the image leaves, 50 - 16 = 34 high; an image height of 0 leaves the
    // whole frame.
    EXPECT_EQ(ZRControlGeometry::themePopUpTitleArea(frame, 16), QRectF(0, 16, 60, 34));
    EXPECT_EQ(ZRControlGeometry::themePopUpTitleArea(frame, 0), QRectF(0, 0, 60, 50));
}

TEST(ZRThemePopUpGeometryTests, TitleIsCentredInItsAreaAndRaisedByOne)
{
    // x is (60 - 30) / 2 = 15 and y is 16 + (34 - 14) / 2 - 1 = 25. Only the origin moves: the
    // result keeps the area's size, not the text's, and so reaches past the area.
    EXPECT_EQ(ZRControlGeometry::centredTextRect(QRectF(0, 16, 60, 34), QSizeF(30, 14), 1), QRectF(15, 25, 60, 34));
    EXPECT_EQ(ZRControlGeometry::centredTextRect(QRectF(0, 0, 200, 30), QSizeF(100, 16), 0), QRectF(50, 7, 200, 30));
}

TEST(ZRCustomBoxGeometryTests, HeaderStripSeparatorAndDottedEdge)
{
    const QSizeF box(280, 100);
    EXPECT_EQ(ZRControlGeometry::customBoxTitleRect(box), QRectF(8, 0, 270, 12));
    // The line lies directly under the 12 high header and overshoots the box on both sides, from
    // -12 to 298 for a width of 280.
    EXPECT_EQ(ZRControlGeometry::customBoxSeparatorRect(box), QRectF(-12, 12, 310, 1));
    EXPECT_EQ(ZRControlGeometry::customBoxShadingRect(box), QRectF(8, 0, 280, 12));
    const ZRControlGeometry::Line edge = ZRControlGeometry::customBoxEdge(box);
    // Half a pixel in from the right edge is the middle of the last pixel column, so a line one
    // wide fills that column. It stops 5 short of the top and bottom.
    EXPECT_DOUBLE_EQ(edge.x, 279.5);
    EXPECT_DOUBLE_EQ(edge.top, 5);
    EXPECT_DOUBLE_EQ(edge.bottom, 95);
}

} // namespace
