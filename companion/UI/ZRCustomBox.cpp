/*
 * Paints the group box entirely by itself, card first and title on top, without calling
 * QGroupBox's own painting. The constructor reserves the strip in which the title is drawn.
 */
#include "UI/ZRCustomBox.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>
#include <QPainterPath>

ZRCustomBox::ZRCustomBox(QWidget* parent)
    : QGroupBox(parent)
{
    // Room for the title above the content.
    setContentsMargins(0, fontMetrics().height() + 4, 0, 0);
}

void ZRCustomBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.fillPath(card, Qt::white);
    painter.strokePath(card, QPen(ZRNamedColors::customGray4(), 1));
    QFont font = painter.font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    painter.setFont(font);
    painter.setPen(ZRNamedColors::customGray());
    // The strip starts at 2 and is the font height plus 2 high, so it ends exactly at the top
    // margin set in the constructor; change both together.
    painter.drawText(QRectF(8, 2, width() - 16, fontMetrics().height() + 2), Qt::AlignLeft | Qt::AlignVCenter, title());
}
