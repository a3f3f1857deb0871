/*
 * Paints the bubble from the two stored colours, anew on every paint event.
 */
#include "ZKPollingWindows/ZRChatCustomView.h"

#include <QPainter>

ZRChatCustomView::ZRChatCustomView(QWidget* parent)
    : QWidget(parent)
{
}

void ZRChatCustomView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_borderColor, 1));
    painter.setBrush(m_backgroundColor);
    // The extra 0.5 puts the 1-wide outline on pixel centres: a 100-wide widget gets a bubble from
    // 5.5 to 94.5.
    const QRectF bubble = QRectF(rect()).adjusted(kInset + 0.5, kInset + 0.5, -kInset - 0.5, -kInset - 0.5);
    painter.drawRoundedRect(bubble, kCornerRadius, kCornerRadius);
}
