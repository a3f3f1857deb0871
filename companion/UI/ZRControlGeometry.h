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

    // The themed pop-up's image, centred across the frame: at the top when the pop-up has a
    // title, centred vertically when it has none.
    static QRectF themePopUpImageRect(QSizeF frameSize, QSizeF imageSize, bool titleEmpty);
    // The themed pop-up's title area: below the image, or the whole frame without one.
    static QRectF themePopUpTitleArea(QSizeF frameSize, double imageHeight);
    // Where a text of textSize is drawn so that it sits centred in area, raised by raise: the
    // rectangle starts at the centred origin and keeps the area's size.
    static QRectF centredTextRect(const QRectF& area, QSizeF textSize, double raise);

    // The header strip of the custom box: its title, the fading separator below it and the
    // dotted right edge (x, top, bottom).
    static constexpr double kCustomBoxHeaderHeight = 12;
    static QRectF customBoxTitleRect(QSizeF boxSize);
    static QRectF customBoxSeparatorRect(QSizeF boxSize);
    static QRectF customBoxShadingRect(QSizeF boxSize);
    struct Line {
        double x;
        double top;
        double bottom;
    };
    static Line customBoxEdge(QSizeF boxSize);
};
