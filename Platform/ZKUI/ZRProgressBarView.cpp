/*
 * Draws a rounded track over the full width and a bar over the finished part of it.
 */
#include "ZKUI/ZRProgressBarView.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

ZRProgressBarView::ZRProgressBarView(QWidget* parent)
    : QWidget(parent)
{
}

double ZRProgressBarView::progress() const
{
    return m_progress;
}

void ZRProgressBarView::setProgress(double progress)
{
    // NaN is handled apart because std::clamp would let it through; other values are limited, so
    // 1.5 becomes 1.
    m_progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
    update();
}

double ZRProgressBarView::filledWidth(double barWidth, double progress)
{
    // A width of 120 at progress 0.25 gives 30.
    return barWidth * progress;
}

QSize ZRProgressBarView::sizeHint() const
{
    return {120, 8};
}

void ZRProgressBarView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the height as radius makes the ends full half circles.
    const qreal radius = height() / 2.0;
    QPainterPath track;
    track.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(track, ZRNamedColors::customGray2());
    QPainterPath bar;
    bar.addRoundedRect(QRectF(0, 0, filledWidth(width(), m_progress), height()), radius, radius);
    painter.fillPath(bar, ZRNamedColors::primaryButton());
}
