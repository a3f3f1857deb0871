/*
 * Paints translucent correct areas and then response marks onto a copy of the picture. The order
 * matters: marks drawn later stay visible on top of the areas. Line widths and mark sizes follow
 * the picture's shorter side, with minimums for small pictures.
 */
#include "ZKCharts/ZRHotSpotPlotPainter.h"

#include "ZKCharts/ZRChartColors.h"

#include <QPainter>

#include <algorithm>

QImage ZRHotSpotPlotPainter::paint(const QImage& image, const QList<QPointF>& points, const QList<QRectF>& correctAreas,
                                   bool showCorrectAreas)
{
    if (image.isNull())
        return {};
    // The conversion gives a format QPainter can draw on with transparency, which indexed pictures
    // do not offer, and leaves the caller's image unchanged.
    QImage plot = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&plot);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal shortSide = std::min(plot.width(), plot.height());
    if (showCorrectAreas) {
        QColor fill = ZRChartColors::correctColor();
        fill.setAlphaF(0.18f);
        painter.setPen(QPen(ZRChartColors::correctColor(), std::max(2.0, shortSide * 0.006)));
        painter.setBrush(fill);
        // A rectangle with negative width or height is turned into the same area with positive
        // sides.
        for (const QRectF& area : correctAreas)
            painter.drawRect(area.normalized());
    }
    // A shorter side of 1000 gives a radius of 12 and a white outline of 3.6; one of 200 gives the
    // minimum radius of 4.
    const qreal radius = std::max(4.0, shortSide * 0.012);
    const QRectF bounds(0, 0, plot.width(), plot.height());
    painter.setPen(QPen(Qt::white, std::max(1.5, radius * 0.3)));
    painter.setBrush(markColor());
    for (const QPointF& point : points)
        if (bounds.contains(point))
            painter.drawEllipse(point, radius, radius);
    return plot;
}

QColor ZRHotSpotPlotPainter::markColor()
{
    return {230, 40, 40};
}
