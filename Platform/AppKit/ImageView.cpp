/*
 * Paints one image centred in its widget. Painting and outside callers take the target rectangle
 * from the same calculation, which runs anew on each call, so a resize cannot leave an old
 * position behind.
 */
#include "AppKit/ImageView.h"

#include <QPainter>

ImageView::ImageView(QWidget* parent)
    : QWidget(parent)
{
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

QRect ImageView::imageRect() const
{
    if (m_image.isNull())
        return {};
    return fittedRect(m_image.deviceIndependentSize().toSize(), rect());
}

QRect ImageView::fittedRect(const QSize& imageSize, const QRect& bounds)
{
    if (imageSize.isEmpty() || bounds.isEmpty())
        return {};
    QSize size = imageSize;
    // Only an image too large in some direction shrinks: 400x200 in 200x200 bounds becomes
    // 200x100, while 50x50 stays as it is.
    if (size.width() > bounds.width() || size.height() > bounds.height())
        size = imageSize.scaled(bounds.size(), Qt::KeepAspectRatio);
    QRect fitted(QPoint(0, 0), size);
    fitted.moveCenter(bounds.center());
    return fitted;
}

void ImageView::paintEvent(QPaintEvent* /*event*/)
{
    const QRect target = imageRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
}
