/*
 * Paints a label as a filled strip with its text centred, replacing QLabel's own painting. The
 * text colour is read from the palette, which the constructor sets to white.
 */
#include "UI/ZRHeaderTextFieldCell.h"

#include "UI/ZRControlGeometry.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>

ZRHeaderTextFieldCell::ZRHeaderTextFieldCell(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
}

void ZRHeaderTextFieldCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF frame(QPointF(0, 0), size());
    painter.fillRect(frame, ZRNamedColors::primaryButton());
    if (text().isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QSizeF textSize = QFontMetricsF(font()).size(0, text());
    // The rectangle's origin already centres the text: in a strip of 200 by 30, a text of 80 by 16
    // starts at (60, 7). Centre alignment here would shift it a second time.
    painter.drawText(ZRControlGeometry::centredTextRect(frame, textSize, 0), Qt::AlignLeft | Qt::AlignTop, text());
}
