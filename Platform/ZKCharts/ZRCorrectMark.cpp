/*
 * Draws either a supplied picture or a built-in tick, centred in the rectangle it is given. The
 * image alone decides which: a null one selects the tick.
 */
#include "ZKCharts/ZRCorrectMark.h"

#include "ZKCharts/ZRChartColors.h"

#include <QPainter>
#include <QPainterPath>

void ZRCorrectMark::draw(QPainter& painter, const QRectF& rect, const QImage& image)
{
    // The legend and row painters draw their label after the mark without setting the pen again,
    // so the state changed here has to be restored.
    painter.save();
    if (!image.isNull()) {
        // Keeps the proportions: a 200 by 100 image in a 20 by 20 rect is drawn 20 by 10, with 5
        // pixels free above and below.
        const QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
        const QRectF target(rect.center().x() - size.width() / 2, rect.center().y() - size.height() / 2, size.width(),
                            size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    } else {
        const qreal side = qMin(rect.width(), rect.height());
        const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ZRChartColors::correctColor());
        painter.drawEllipse(square);
        QPainterPath tick;
        // The points are fractions of the square's side, so the tick and its stroke grow with the
        // circle.
        tick.moveTo(square.left() + side * 0.27, square.top() + side * 0.53);
        tick.lineTo(square.left() + side * 0.43, square.top() + side * 0.69);
        tick.lineTo(square.left() + side * 0.74, square.top() + side * 0.34);
        painter.setPen(QPen(Qt::white, side * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
    }
    painter.restore();
}
