/*
 * Paints marks and area outlines straight onto small grey images and reads pixels at and away from
 * the expected places. Coordinates are the image's own pixels here, with no scaling between them.
 */
#include "ZKCharts/ZRHotSpotPlotPainter.h"

#include "ZKCharts/ZRChartColors.h"

#include <gtest/gtest.h>

namespace {

QImage grayImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

TEST(ZRHotSpotPlotPainterTests, MarksLandAtTheirImageCoordinates)
{
    const QList<QPointF> points = {{40, 30}, {350, 220}, {10, 290}};
    const QImage plot = ZRHotSpotPlotPainter::paint(grayImage(QSize(400, 300)), points, {}, false);
    ASSERT_EQ(plot.size(), QSize(400, 300));
    for (const QPointF& point : points)
        EXPECT_EQ(plot.pixelColor(point.toPoint()), ZRHotSpotPlotPainter::markColor()) << point.x() << "," << point.y();
    EXPECT_EQ(plot.pixelColor(200, 150), QColor(128, 128, 128));
}

TEST(ZRHotSpotPlotPainterTests, PointsOutsideTheImageAreLeftOut)
{
    // The points lie 3 pixels left of the image and half a pixel past its right edge. Pixels just
    // inside each edge must stay grey, so such a mark is dropped whole and not merely clipped,
    // which could leave part of it visible.
    const QImage plot = ZRHotSpotPlotPainter::paint(grayImage(QSize(100, 100)), {{-3, 50}, {100.5, 50}}, {}, false);
    EXPECT_EQ(plot.pixelColor(1, 50), QColor(128, 128, 128));
    EXPECT_EQ(plot.pixelColor(98, 50), QColor(128, 128, 128));
}

TEST(ZRHotSpotPlotPainterTests, CorrectAreasAreOutlinedOnlyWhenAsked)
{
    const QList<QRectF> areas = {QRectF(50, 60, 100, 80)};
    const QImage hidden = ZRHotSpotPlotPainter::paint(grayImage(QSize(300, 300)), {}, areas, false);
    const QImage shown = ZRHotSpotPlotPainter::paint(grayImage(QSize(300, 300)), {}, areas, true);
    EXPECT_EQ(hidden.pixelColor(50, 100), QColor(128, 128, 128));
    // The area spans 60 to 140 down, so this pixel is on its left edge at half height, away from
    // the corners.
    EXPECT_EQ(shown.pixelColor(50, 100), ZRChartColors::correctColor());
    EXPECT_EQ(shown.pixelColor(20, 20), QColor(128, 128, 128));
}

TEST(ZRHotSpotPlotPainterTests, ANullImageGivesANullPlot)
{
    EXPECT_TRUE(ZRHotSpotPlotPainter::paint(QImage(), {{1, 1}}, {}, true).isNull());
}

} // namespace
