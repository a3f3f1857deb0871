/*
 * Computes rectangles and lines for several controls from their sizes alone. The functions hold no
 * state and do no drawing, so painting code passes in measured text and frame sizes and draws at
 * the result. Sizes aren't clamped: a text larger than its area gets an origin outside that area.
 */
#include "UI/ZRControlGeometry.h"

QRectF ZRControlGeometry::pollingLabelTextRect(QSizeF boundsSize, QSizeF textSize)
{
    const double tw = textSize.width();
    const double th = textSize.height();
    // The origin centres the text, raised by 2.5, and the extra 10 extends only right and down.
    // Bounds of 100 by 30 and a text of 40 by 15 give x 30, y 5, width 50 and height 25.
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

QRectF ZRControlGeometry::themePopUpImageRect(QSizeF frameSize, QSizeF imageSize, bool titleEmpty)
{
    const double top = titleEmpty ? (frameSize.height() - imageSize.height()) * 0.5 : 0;
    return {(frameSize.width() - imageSize.width()) * 0.5, top, imageSize.width(), imageSize.height()};
}

QRectF ZRControlGeometry::themePopUpTitleArea(QSizeF frameSize, double imageHeight)
{
    return {0, imageHeight, frameSize.width(), frameSize.height() - imageHeight};
}

QRectF ZRControlGeometry::centredTextRect(const QRectF& area, QSizeF textSize, double raise)
{
    // Only the origin is centred, so the text must be drawn aligned left and top. An area of 100
    // by 40 at the origin, a text of 60 by 20 and a raise of 2 give x 20, y 8, still 100 by 40.
    return {area.x() + (area.width() - textSize.width()) * 0.5,
            area.y() + (area.height() - textSize.height()) * 0.5 - raise, area.width(), area.height()};
}

QRectF ZRControlGeometry::customBoxTitleRect(QSizeF boxSize)
{
    return {8, 0, boxSize.width() - 10, kCustomBoxHeaderHeight};
}

QRectF ZRControlGeometry::customBoxSeparatorRect(QSizeF boxSize)
{
    // One point high, 13 points below the top, wider than the box so that it fades out at both ends.
    return {-12, kCustomBoxHeaderHeight, boxSize.width() + 30, 1};
}

QRectF ZRControlGeometry::customBoxShadingRect(QSizeF boxSize)
{
    return {8, 0, boxSize.width(), kCustomBoxHeaderHeight};
}

ZRControlGeometry::Line ZRControlGeometry::customBoxEdge(QSizeF boxSize)
{
    // Half a point in from the right, so that a line one point wide fills the last column; it
    // stops 5 short of the top and bottom.
    return {boxSize.width() - 0.5, 5, boxSize.height() - 5};
}
