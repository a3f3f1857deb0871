/*
 * Paints the gradient over a whole new image and then cuts it to the shape of the source image's
 * alpha.
 */
#include "ZKPollingWindows/QImageGradientFill.h"

#include <QLinearGradient>
#include <QPainter>

std::optional<QImage> gradientFilled(const QImage& image, const QColor& start, const QColor& end)
{
    if (image.isNull())
        return std::nullopt;
    QImage filled(image.size(), QImage::Format_ARGB32_Premultiplied);
    // A failed allocation shows as a null image.
    if (filled.isNull())
        return std::nullopt;
    filled.fill(Qt::transparent);
    const qreal middle = image.width() / 2.0;
    // y grows downwards, so the gradient runs from y = height, the bottom edge, up to 0.
    QLinearGradient gradient(middle, image.height(), middle, 0);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, end);
    QPainter painter(&filled);
    painter.fillRect(filled.rect(), gradient);
    // Multiplies the gradient by the source's alpha: 128 leaves about half of it. The source's
    // colours have no effect.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, image);
    return filled;
}
