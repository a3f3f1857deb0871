/*
 * Lays words out, then draws them onto a new image. The first overload gives the layout and the
 * drawing the same size, which keeps the origins valid for the image; the second draws words
 * already placed.
 */
#include "ZKCharts/ZRWordCloudPainter.h"

#include "ZKCharts/ZRChartColors.h"
#include "ZKCharts/ZRChartText.h"
#include "ZKCharts/ZRWordCloudLayout.h"

#include <QPainter>

QImage ZRWordCloudPainter::paint(const QList<ZRWordCloudWord>& words, const QList<QColor>& colors, QSize size)
{
    return paint(ZRWordCloudLayout::place(words, size), colors, size);
}

QImage ZRWordCloudPainter::paint(const QList<ZRPlacedWord>& placed, const QList<QColor>& colors, QSize size)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so they must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (qsizetype index = 0; index < placed.size(); ++index) {
        const ZRPlacedWord& word = placed.at(index);
        painter.setFont(ZRChartText::font(word.pixelSize, true));
        // The index counts placed words, so a word the layout left out uses up no colour.
        painter.setPen(ZRChartColors::cycled(colors, index));
        painter.drawText(word.origin, word.text);
    }
    return image;
}
