/*
 * Turns a left press and release into one click, reported by signal and then to the delegate, and
 * repaints on enter and leave for the hover fill.
 */
#include "ZKUI/ZRClickableView.h"

#include <QMouseEvent>
#include <QPainter>

ZRClickableView::ZRClickableView(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void ZRClickableView::setHighlightColor(const QColor& color)
{
    m_highlightColor = color;
    update();
}

void ZRClickableView::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ZRClickableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the view, so dragging out before letting go cancels the click.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (!click)
        return;
    Q_EMIT clicked();
    // Looked up after the signal, so a delegate changed by a slot is the one that is told.
    if (ZRClickableViewDelegate* delegate = m_delegate.get())
        delegate->clickableViewClicked(m_clickIndex);
}

void ZRClickableView::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ZRClickableView::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ZRClickableView::paintEvent(QPaintEvent*)
{
    if (!isHighlighted())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_highlightColor);
}
