/*
 * Draws results as a centred list of rows: swatch and label at the left, value and optional
 * correct mark at the right. Sizes come from one row height, so the text shrinks as entries are
 * added. Each row's rectangle is collected as it is drawn and returned; no entries or an empty
 * area give an empty list.
 */
#include "ZKCharts/ZRResponsesOnlyPainter.h"

#include "ZKCharts/ZRChartText.h"
#include "ZKCharts/ZRCorrectMark.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

QList<QRectF> ZRResponsesOnlyPainter::paint(QPainter& painter, const ZRChartModel& model, const QRectF& area)
{
    QList<QRectF> rows;
    const auto count = model.entries.size();
    if (count == 0 || area.isEmpty())
        return rows;
    // A row takes at most 14 percent of the height: 3 entries in a height of 500 get rows of 70,
    // not 166, and text of 31.5 pixels.
    const qreal rowHeight = std::min(area.height() / static_cast<qreal>(count), area.height() * 0.14);
    const qreal textPixels = std::clamp(rowHeight * 0.45, 9.0, 64.0);
    const QFont labelFont = ZRChartText::font(textPixels);
    const QFont valueFont = ZRChartText::font(textPixels, true);
    const qreal gap = textPixels * 0.6;
    // One fixed width for the whole column, measured on five bold digits; a wider value is elided
    // by drawFitted.
    const qreal valueWidth = QFontMetricsF(valueFont).horizontalAdvance(QStringLiteral("10000")) + gap;
    // Reserved in each row once marks are on, even beside wrong answers, so that the values stay
    // aligned in one column.
    const qreal markSide = model.markCorrect ? textPixels * 1.2 : 0;
    QColor rule = model.labelColor;
    rule.setAlphaF(0.25f);

    const qreal top = area.center().y() - rowHeight * static_cast<qreal>(count) / 2;
    for (qsizetype index = 0; index < count; ++index) {
        const ZRChartEntry& entry = model.entries.at(index);
        const QRectF row(area.left(), top + rowHeight * static_cast<qreal>(index), area.width(), rowHeight);
        rows.append(row);
        const qreal swatch = textPixels;
        painter.fillRect(QRectF(row.left(), row.center().y() - swatch / 2, swatch, swatch), entry.color);
        painter.setPen(model.labelColor);
        painter.setFont(valueFont);
        const QRectF valueRect(row.right() - valueWidth - markSide, row.top(), valueWidth, row.height());
        ZRChartText::drawFitted(painter, valueRect, model.valueText(entry), Qt::AlignRight | Qt::AlignVCenter, 1);
        if (model.markCorrect && entry.correct)
            ZRCorrectMark::draw(painter,
                                QRectF(row.right() - markSide, row.center().y() - markSide / 2, markSide, markSide),
                                model.correctMark);
        painter.setFont(labelFont);
        const QRectF labelRect(row.left() + swatch + gap, row.top(),
                               valueRect.left() - gap - (row.left() + swatch + gap), row.height());
        ZRChartText::drawFitted(painter, labelRect, entry.label, Qt::AlignLeft | Qt::AlignVCenter, 1);
        // The one-pixel line lies inside the bottom of its row and separates it from the next, so
        // the last row has none.
        if (index + 1 < count)
            painter.fillRect(QRectF(row.left(), row.bottom() - 1, row.width(), 1), rule);
    }
    return rows;
}
