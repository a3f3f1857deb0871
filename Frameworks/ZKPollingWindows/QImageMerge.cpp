/*
 * Draws the first image at full size on a transparent canvas and the second, shrunk if needed,
 * over its centre.
 */
#include "ZKPollingWindows/QImageMerge.h"

#include <QPainter>

namespace {

QRectF fittedRect(const QSizeF& imageSize, const QRectF& frame)
{
    QSizeF shown = imageSize;
    // In a 100×100 frame, a 200×100 image becomes 100×50 and starts at y = 25; a 40×40 one keeps
    // its size.
    if (shown.width() > frame.width() || shown.height() > frame.height())
        shown.scale(frame.size(), Qt::KeepAspectRatio);
    QRectF rect(QPointF(), shown);
    rect.moveCenter(frame.center());
    return rect;
}

} // namespace

std::optional<QImage> merge(const QImage& image, const std::optional<QImage>& with)
{
    if (!with)
        return std::nullopt;
    QImage merged(image.size(), QImage::Format_ARGB32_Premultiplied);
    // An empty first image ends here too, as its size gives a null canvas.
    if (merged.isNull())
        return std::nullopt;
    merged.fill(Qt::transparent);
    QPainter painter(&merged);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(merged.rect());
    painter.drawImage(frame, image);
    // A second image that is present but null leaves just the copy of the first.
    if (!with->isNull())
        painter.drawImage(fittedRect(with->size(), frame), *with);
    return merged;
}
