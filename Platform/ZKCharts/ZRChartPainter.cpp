/*
 * Prepares the canvas for a picture and hands the drawing to the painter for the chosen layout.
 * Both public methods go through paintPicture(), which makes the image and content area, runs the
 * given callback and stores the rectangles it returns. Those are in image coordinates, since the
 * painter is never moved or scaled here.
 */
#include "ZKCharts/ZRChartPainter.h"

#include "ZKCharts/ZRBarChartPainter.h"
#include "ZKCharts/ZRPieChartPainter.h"
#include "ZKCharts/ZRResponsesOnlyPainter.h"

#include <QPainter>

#include <algorithm>

namespace {

// A transparent picture of size; paint(painter, area) draws into its content area and returns
// the answer rectangles.
template <typename Paint>
ZRChartPicture paintPicture(QSize size, qreal topInset, Paint paint)
{
    ZRChartPicture picture;
    // The caller recognises this case by the null image; there are no rectangles either.
    if (size.isEmpty())
        return picture;
    picture.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this the background would show garbage.
    picture.image.fill(Qt::transparent);
    QPainter painter(&picture.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal margin = std::min(size.width(), size.height()) * 0.03;
    // Limits the inset to half the height so that space remains for the chart. At 2048 x 1024 the
    // margin is 30.72, and an inset of 800 becomes 512.
    const qreal inset = std::clamp(topInset, 0.0, size.height() / 2.0);
    const QRectF area = QRectF(0, 0, size.width(), size.height()).adjusted(margin, margin + inset, -margin, -margin);
    picture.answerRects = paint(painter, area);
    return picture;
}

} // namespace

ZRChartPicture ZRChartPainter::paintChart(const ZRChartModel& model, ZRChartLayout layout, qreal topInset, QSize size)
{
    return paintPicture(size, topInset, [&](QPainter& painter, const QRectF& area) {
        switch (layout) {
        case ZRChartLayout::horizontalBars:
            return ZRBarChartPainter::paintHorizontal(painter, model, area);
        case ZRChartLayout::pie:
            return ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::right, false);
        case ZRChartLayout::doughnut:
            return ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::right, true);
        case ZRChartLayout::presenterPie:
            return ZRPieChartPainter::paint(painter, model, area, ZRPieChartPainter::Legend::columnsBelow, false);
        case ZRChartLayout::verticalBars:
            // Leaves the switch for the vertical bars below, where a value without a case would
            // also end up.
            break;
        }
        return ZRBarChartPainter::paintVertical(painter, model, area);
    });
}

ZRChartPicture ZRChartPainter::paintResponsesOnly(const ZRChartModel& model, QSize size)
{
    return paintPicture(size, 0, [&](QPainter& painter, const QRectF& area) {
        return ZRResponsesOnlyPainter::paint(painter, model, area);
    });
}
