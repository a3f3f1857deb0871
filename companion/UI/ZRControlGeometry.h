#pragma once

#include <QRectF>
#include <QSizeF>

// Where the companion's labels, cells and floating card draw, in their views' y-down coordinates.
class ZRControlGeometry
{
public:
    static constexpr double kPollingLabelRadius = 20;
    static constexpr double kFloatingCardInset = 5;
    static constexpr double kFloatingCardRadius = 5;

    // The text rectangle of the rounded status label of boundsSize, for a text of textSize.
    static QRectF pollingLabelTextRect(QSizeF boundsSize, QSizeF textSize);
    // The title of a vertically centred text cell whose text needs textHeight.
    static QRectF centredTitleRect(const QRectF& bounds, double textHeight);
    // The white card of the floating window, inside a transparent margin.
    static QRectF floatingCardRect(QSizeF frameSize);
    // A frame moved right by left and down by top, size unchanged.
    static QRectF padded(const QRectF& frame, double left, double top);
};
