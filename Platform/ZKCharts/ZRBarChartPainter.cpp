/*
 * Draws bar charts upright or lying, using the same steps for both directions. The area is cut
 * into equal slots, one per entry; font sizes follow from the slot and area, and the space for
 * values, marks and labels is taken off before the remaining plot is scaled to the counts. The
 * returned rectangles are in entry order, so a caller can match them to entries by index. An empty
 * area draws nothing and returns an empty list.
 */
#include "ZKCharts/ZRBarChartPainter.h"

#include "ZKCharts/ZRChartText.h"
#include "ZKCharts/ZRCorrectMark.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

QColor faded(QColor color, qreal alpha)
{
    // Replaces the alpha instead of multiplying it; color is a copy, so the model's colour stays
    // unchanged.
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

QList<QRectF> ZRBarChartPainter::paintVertical(QPainter& painter, const ZRChartModel& model, const QRectF& area)
{
    QList<QRectF> bars;
    const auto count = model.entries.size();
    if (area.isEmpty())
        return bars;
    // The minimum of 1 avoids a division by zero without entries, when only the axis is still to
    // be drawn.
    const qreal slot = area.width() / static_cast<qreal>(std::max<qsizetype>(count, 1));
    // Text shrinks with narrow slots but stays within fixed limits. In an area of 1920 x 900, 4
    // entries give slots of 480 and a size of min(49.5, 144) = 49.5; 40 entries give slots of 48
    // and 14.4.
    const qreal valuePixels = std::clamp(std::min(area.height() * 0.055, slot * 0.3), 10.0, 72.0);
    const qreal labelPixels = std::clamp(std::min(area.height() * 0.045, slot * 0.2), 9.0, 56.0);
    const QFont valueFont = ZRChartText::font(valuePixels, true);
    const QFont labelFont = ZRChartText::font(labelPixels);
    const qreal valueHeight = QFontMetricsF(valueFont).height();
    const qreal labelSpacing = QFontMetricsF(labelFont).lineSpacing();
    const qreal markSide = model.markCorrect ? valueHeight : 0;
    const qreal gap = valuePixels * 0.3;

    // Keeps room above for a full-height bar's value and mark, and below for three label lines.
    // The rectangles in the loop rely on these same sums, so change them together.
    const QRectF plot = area.adjusted(0, valueHeight + markSide + 2 * gap, 0, -(3 * labelSpacing + 2 * gap));
    // The second limit stops a few entries from becoming huge blocks: a single entry in a width of
    // 1920 gets 422.4, not 1190.4.
    const qreal barWidth = std::min(slot * 0.62, area.width() * 0.22);
    const double scale = model.scaleMaximum();

    for (qsizetype index = 0; index < count; ++index) {
        const ZRChartEntry& entry = model.entries.at(index);
        const qreal slotLeft = plot.left() + slot * static_cast<qreal>(index);
        // The scale is at least 1, so the division is defined; a count of 3 on a scale of 12 fills
        // a quarter of the plot, and a negative count gives no height.
        const qreal height = plot.height() * std::clamp(entry.count / scale, 0.0, 1.0);
        const QRectF bar(slotLeft + (slot - barWidth) / 2, plot.bottom() - height, barWidth, height);
        bars.append(bar);
        painter.fillRect(bar, entry.color);

        const QRectF valueRect(slotLeft, bar.top() - gap - valueHeight, slot, valueHeight);
        painter.setFont(valueFont);
        painter.setPen(model.labelColor);
        ZRChartText::drawFitted(painter, valueRect, model.valueText(entry), Qt::AlignHCenter | Qt::AlignBottom, 1);
        if (model.markCorrect && entry.correct)
            ZRCorrectMark::draw(
                painter, QRectF(slotLeft + (slot - markSide) / 2, valueRect.top() - markSide, markSide, markSide),
                model.correctMark);

        painter.setFont(labelFont);
        painter.setPen(model.labelColor);
        const QRectF labelRect(slotLeft + slot * 0.04, plot.bottom() + gap, slot * 0.92, 3 * labelSpacing + 1);
        ZRChartText::drawFitted(painter, labelRect, entry.label, Qt::AlignHCenter | Qt::AlignTop, 3);
    }
    // Drawn after the bars so that the baseline lies over their lower edges.
    painter.setPen(QPen(faded(model.labelColor, 0.45), std::max(1.0, valuePixels * 0.06)));
    painter.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    return bars;
}

QList<QRectF> ZRBarChartPainter::paintHorizontal(QPainter& painter, const ZRChartModel& model, const QRectF& area)
{
    QList<QRectF> bars;
    const auto count = model.entries.size();
    if (area.isEmpty())
        return bars;
    const qreal slot = area.height() / static_cast<qreal>(std::max<qsizetype>(count, 1));
    const qreal valuePixels = std::clamp(std::min(area.height() * 0.055, slot * 0.42), 10.0, 72.0);
    const qreal labelPixels = std::clamp(std::min(area.height() * 0.045, slot * 0.3), 9.0, 56.0);
    const QFont valueFont = ZRChartText::font(valuePixels, true);
    const QFont labelFont = ZRChartText::font(labelPixels);
    const QFontMetricsF valueMetrics(valueFont);
    const qreal markSide = model.markCorrect ? valueMetrics.height() : 0;
    const qreal gap = valuePixels * 0.4;
    const qreal labelWidth = area.width() * 0.28;
    // Reserves the widest percentage, the mark and three gaps: bar to value, value to mark, and
    // mark to the area's edge.
    const qreal valueWidth = valueMetrics.horizontalAdvance(QStringLiteral("100%")) + markSide + 3 * gap;

    const QRectF plot = area.adjusted(labelWidth + gap, 0, -valueWidth, 0);
    const qreal barHeight = std::min(slot * 0.62, area.height() * 0.22);
    const double scale = model.scaleMaximum();

    for (qsizetype index = 0; index < count; ++index) {
        const ZRChartEntry& entry = model.entries.at(index);
        const qreal slotTop = plot.top() + slot * static_cast<qreal>(index);
        const qreal width = plot.width() * std::clamp(entry.count / scale, 0.0, 1.0);
        const QRectF bar(plot.left(), slotTop + (slot - barHeight) / 2, width, barHeight);
        bars.append(bar);
        painter.fillRect(bar, entry.color);

        painter.setFont(valueFont);
        painter.setPen(model.labelColor);
        const QString value = model.valueText(entry);
        // The value starts at the bar's end and moves with its length, while the slot's full
        // height lets it be centred on the bar.
        const QRectF valueRect(bar.right() + gap, slotTop, valueMetrics.horizontalAdvance(value) + 1, slot);
        ZRChartText::drawFitted(painter, valueRect, value, Qt::AlignLeft | Qt::AlignVCenter, 1);
        if (model.markCorrect && entry.correct)
            ZRCorrectMark::draw(painter,
                                QRectF(valueRect.right() + gap, slotTop + (slot - markSide) / 2, markSide, markSide),
                                model.correctMark);

        painter.setFont(labelFont);
        painter.setPen(model.labelColor);
        // Labels use the left 28 percent of the area and are right-aligned, so they end one gap
        // before the axis.
        ZRChartText::drawFitted(painter, QRectF(area.left(), slotTop, labelWidth, slot), entry.label,
                                Qt::AlignRight | Qt::AlignVCenter, 2);
    }
    painter.setPen(QPen(faded(model.labelColor, 0.45), std::max(1.0, valuePixels * 0.06)));
    painter.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    return bars;
}
