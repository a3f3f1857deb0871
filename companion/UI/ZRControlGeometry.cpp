#include "UI/ZRControlGeometry.h"

QRectF ZRControlGeometry::pollingLabelTextRect(QSizeF boundsSize, QSizeF textSize)
{
    const double tw = textSize.width();
    const double th = textSize.height();
    return {boundsSize.width() / 2 - tw / 2, boundsSize.height() / 2 - th / 2 - 2.5, tw + 10, th + 10};
}

QRectF ZRControlGeometry::centredTitleRect(const QRectF& bounds, double textHeight)
{
    return {bounds.x(), bounds.y() + (bounds.height() - textHeight) / 2, bounds.width(), textHeight};
}

QRectF ZRControlGeometry::floatingCardRect(QSizeF frameSize)
{
    return QRectF(QPointF(0, 0), frameSize)
        .adjusted(kFloatingCardInset, kFloatingCardInset, -kFloatingCardInset, -kFloatingCardInset);
}

QRectF ZRControlGeometry::padded(const QRectF& frame, double left, double top)
{
    return frame.translated(left, top);
}
