/*
 * Paints a rounded rectangle from four stored properties, fill first and border on top. Each
 * setter stores its value and schedules a repaint.
 */
#include "ZKUI/ZRCustomView.h"

#include <QPainter>
#include <QPainterPath>

ZRCustomView::ZRCustomView(QWidget* parent)
    : QWidget(parent)
{
}

QColor ZRCustomView::backgroundColor() const
{
    return m_backgroundColor;
}

void ZRCustomView::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    update();
}

QColor ZRCustomView::borderColor() const
{
    return m_borderColor;
}

void ZRCustomView::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

double ZRCustomView::cornerRadius() const
{
    return m_cornerRadius;
}

void ZRCustomView::setCornerRadius(double radius)
{
    // A negative radius becomes 0, which gives square corners.
    m_cornerRadius = qMax(0.0, radius);
    update();
}

double ZRCustomView::borderWidth() const
{
    return m_borderWidth;
}

void ZRCustomView::setBorderWidth(double width)
{
    m_borderWidth = qMax(0.0, width);
    update();
}

void ZRCustomView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the path, so half its width lies on either side. A border of 4 insets
    // the path by 2, which keeps the whole line inside the widget.
    const qreal inset = m_borderWidth / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_cornerRadius);
    painter.fillPath(path, m_backgroundColor);
    if (m_borderWidth > 0 && m_borderColor.alpha() > 0) {
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.drawPath(path);
    }
}
