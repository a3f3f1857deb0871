/*
 * Draws a pie or doughnut with its legend inside one area. paint first reserves legend space on
 * the right or below, fits the circle into what remains, then calls drawSlices and, per entry,
 * drawLegendEntry. Legend rectangles are worked out before anything is drawn and are also the
 * return value. Slices and legend share the entry order and colours, which is what ties a slice to
 * its label.
 */
#include "ZKCharts/ZRPieChartPainter.h"

#include "ZKCharts/ZRChartColors.h"
#include "ZKCharts/ZRChartText.h"
#include "ZKCharts/ZRCorrectMark.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Radius of the doughnut's hole as a fraction of the outer radius.
constexpr qreal holeRatio = 0.55;

// Qt measures angles counter-clockwise from three o'clock, so the negated sweep runs clockwise.
// With an empty inner rectangle the slice is a wedge from the centre. Otherwise the path follows
// the outer arc clockwise, joins the inner circle at the end angle and follows it back to the
// start angle.
QPainterPath slicePath(const QRectF& outer, const QRectF& inner, qreal startDegrees, qreal sweepDegrees)
{
    QPainterPath path;
    if (inner.isEmpty()) {
        path.moveTo(outer.center());
        path.arcTo(outer, startDegrees, -sweepDegrees);
    } else {
        path.arcMoveTo(outer, startDegrees);
        path.arcTo(outer, startDegrees, -sweepDegrees);
        path.arcTo(inner, startDegrees - sweepDegrees, sweepDegrees);
    }
    path.closeSubpath();
    return path;
}

// Uses the same angles as slicePath. The sine is subtracted because y grows downwards: 90 degrees
// at radius 10 around (50, 50) gives (50, 40), the top.
QPointF pointAt(const QPointF& center, qreal radius, qreal degrees)
{
    const qreal radians = degrees * std::numbers::pi / 180.0;
    return {center.x() + radius * std::cos(radians), center.y() - radius * std::sin(radians)};
}

void drawSlices(QPainter& painter, const ZRChartModel& model, const QRectF& outer, bool doughnut, qreal valuePixels)
{
    const qreal radius = outer.width() / 2;
    const QRectF inner = doughnut ? QRectF(outer.center() - QPointF(radius * holeRatio, radius * holeRatio),
                                           QSizeF(2 * radius * holeRatio, 2 * radius * holeRatio))
                                  : QRectF();
    const double sum = model.countSum();
    // Leaves before the division by sum below and draws one faint full circle or ring in the label
    // colour.
    if (sum <= 0) {
        QColor empty = model.labelColor;
        empty.setAlphaF(0.15f);
        painter.fillPath(slicePath(outer, inner, 90, 360), empty);
        return;
    }
    const QFont valueFont = ZRChartText::font(valuePixels, true);
    // In a ring the value sits midway between hole and rim, at 0.775 of the radius; in a pie it
    // sits at 0.66, where the wedge is wider than near the centre.
    const qreal labelRadius = doughnut ? radius * (1 + holeRatio) / 2 : radius * 0.66;
    qreal start = 90;
    for (const ZRChartEntry& entry : model.entries) {
        // With counts 3 and 1 and a sum of 4 the sweeps are 270 and 90 degrees. The first slice
        // runs from 90 down to -180 and has its value at -45, lower right; the second fills the
        // rest. A negative count is treated as zero and gets no slice.
        const qreal sweep = 360.0 * std::max(entry.count, 0.0) / sum;
        if (sweep <= 0)
            continue;
        const QPainterPath path = slicePath(outer, inner, start, sweep);
        painter.fillPath(path, entry.color);
        // A slice that fills the circle gets no outline, as the stroke would show a seam at twelve
        // o'clock.
        if (model.entries.size() > 1 && sweep < 360)
            painter.strokePath(path, QPen(Qt::white, std::max(1.0, radius * 0.008)));
        // Narrower slices carry no value of their own, which then appears only in the legend. With
        // a sum of 100, a count of 4 sweeps 14.4 degrees and is labelled, a count of 3 sweeps 10.8
        // and is not.
        if (sweep >= 14) {
            const QPointF center = pointAt(outer.center(), labelRadius, start - sweep / 2);
            const QRectF textRect(center.x() - valuePixels * 2.5, center.y() - valuePixels, valuePixels * 5,
                                  valuePixels * 2);
            painter.setFont(valueFont);
            painter.setPen(ZRChartColors::textColorOn(entry.color));
            ZRChartText::drawFitted(painter, textRect, model.valueText(entry), Qt::AlignCenter, 1);
        }
        // Decreasing the angle moves clockwise, so the next slice begins where this one ended.
        start -= sweep;
    }
}

// Lays out one entry in rect, either stacked for the columns below the pie or as a row for the
// legend at the right. In both, the value is measured first and the label is limited to the width
// left over, elided by drawFitted if needed.
void drawLegendEntry(QPainter& painter, const ZRChartModel& model, const ZRChartEntry& entry, const QRectF& rect,
                     qreal labelPixels, bool stacked)
{
    const QFont labelFont = ZRChartText::font(labelPixels);
    const QFont valueFont = ZRChartText::font(labelPixels, true);
    const qreal lineSpacing = QFontMetricsF(labelFont).lineSpacing();
    const qreal swatch = labelPixels;
    const qreal gap = labelPixels * 0.5;
    const QString value = model.valueText(entry);
    // The extra pixel keeps drawFitted from eliding a value measured at exactly its own width.
    const qreal valueWidth = QFontMetricsF(valueFont).horizontalAdvance(value) + 1;
    // Zero means no mark, and the layout below then reserves neither its side nor its gap.
    const qreal markSide = model.markCorrect && entry.correct ? lineSpacing : 0;
    painter.setPen(model.labelColor);
    if (stacked) {
        // Swatch, value and mark centred on the first line, the label below.
        const qreal lineWidth = swatch + gap + valueWidth + (markSide > 0 ? gap + markSide : 0);
        qreal left = rect.center().x() - lineWidth / 2;
        painter.fillRect(QRectF(left, rect.top() + (lineSpacing - swatch) / 2, swatch, swatch), entry.color);
        left += swatch + gap;
        painter.setFont(valueFont);
        ZRChartText::drawFitted(painter, QRectF(left, rect.top(), valueWidth, lineSpacing), value,
                                Qt::AlignLeft | Qt::AlignVCenter, 1);
        if (markSide > 0)
            ZRCorrectMark::draw(painter, QRectF(left + valueWidth + gap, rect.top(), markSide, markSide),
                                model.correctMark);
        painter.setFont(labelFont);
        ZRChartText::drawFitted(painter, rect.adjusted(gap / 2, lineSpacing + gap / 2, -gap / 2, 0), entry.label,
                                Qt::AlignHCenter | Qt::AlignTop, 2);
        return;
    }
    painter.fillRect(QRectF(rect.left(), rect.center().y() - swatch / 2, swatch, swatch), entry.color);
    // Space for the mark is taken only in rows that have one, so the value of a marked entry
    // starts further left than an equally wide value without a mark.
    const qreal valueLeft = rect.right() - valueWidth - (markSide > 0 ? markSide + gap : 0);
    painter.setFont(valueFont);
    ZRChartText::drawFitted(painter, QRectF(valueLeft, rect.top(), valueWidth, rect.height()), value,
                            Qt::AlignLeft | Qt::AlignVCenter, 1);
    if (markSide > 0)
        ZRCorrectMark::draw(painter,
                            QRectF(rect.right() - markSide, rect.center().y() - markSide / 2, markSide, markSide),
                            model.correctMark);
    painter.setFont(labelFont);
    const QRectF labelRect(rect.left() + swatch + gap, rect.top(), valueLeft - gap - (rect.left() + swatch + gap),
                           rect.height());
    ZRChartText::drawFitted(painter, labelRect, entry.label, Qt::AlignLeft | Qt::AlignVCenter, 2);
}

} // namespace

// An empty area draws nothing and returns an empty list even when the model has entries, so
// callers cannot count on one rectangle per entry in that case.
QList<QRectF> ZRPieChartPainter::paint(QPainter& painter, const ZRChartModel& model, const QRectF& area, Legend legend,
                                       bool doughnut)
{
    QList<QRectF> legendRects;
    const auto count = model.entries.size();
    if (area.isEmpty())
        return legendRects;
    // At least 1, so that a model without entries does not divide by zero and still gets its
    // circle.
    const qreal entries = static_cast<qreal>(std::max<qsizetype>(count, 1));
    QRectF pieArea = area;
    qreal labelPixels = 0;
    if (legend == Legend::right) {
        const qreal legendWidth = area.width() * 0.4;
        pieArea.setRight(area.right() - legendWidth);
        // Rows share the height but take at most 16 percent each: in a height of 500, 4 entries
        // get rows of 80 and labels of 27.2 pixels, 10 entries get rows of 50 and labels of 17.
        // The block of rows is centred vertically.
        const qreal rowHeight = std::min(area.height() / entries, area.height() * 0.16);
        labelPixels = std::clamp(rowHeight * 0.34, 9.0, 48.0);
        const qreal top = area.center().y() - rowHeight * entries / 2;
        for (qsizetype index = 0; index < count; ++index)
            legendRects.append(QRectF(pieArea.right() + labelPixels, top + rowHeight * static_cast<qreal>(index),
                                      legendWidth - labelPixels, rowHeight));
    } else {
        const qreal columnWidth = area.width() / entries;
        // The tighter of height and column width sets the text size: an area of 1000 by 500 with 4
        // entries has columns of 250, and the smaller of 20 and 35 gives 20 pixels.
        labelPixels = std::clamp(std::min(area.height() * 0.04, columnWidth * 0.14), 9.0, 48.0);
        // Taken from the font's real line spacing, so the label size has to be settled before the
        // pie's height.
        const qreal legendHeight = QFontMetricsF(ZRChartText::font(labelPixels)).lineSpacing() * 3.6;
        pieArea.setBottom(area.bottom() - legendHeight);
        for (qsizetype index = 0; index < count; ++index)
            legendRects.append(QRectF(area.left() + columnWidth * static_cast<qreal>(index),
                                      pieArea.bottom() + labelPixels * 0.6, columnWidth,
                                      legendHeight - labelPixels * 0.6));
    }
    // The circle uses 94 percent of the shorter side, which leaves a margin around it.
    const qreal diameter = std::min(pieArea.width(), pieArea.height()) * 0.94;
    const QRectF outer(pieArea.center().x() - diameter / 2, pieArea.center().y() - diameter / 2, diameter, diameter);
    drawSlices(painter, model, outer, doughnut, std::clamp(diameter * 0.05, 10.0, 64.0));
    // Both branches above added one rectangle per entry, which this indexing relies on.
    for (qsizetype index = 0; index < count; ++index)
        drawLegendEntry(painter, model, model.entries.at(index), legendRects.at(index), labelPixels,
                        legend == Legend::columnsBelow);
    return legendRects;
}
