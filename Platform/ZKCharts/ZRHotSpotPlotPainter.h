#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>

// Hot-spot plots: the question's image with a mark at every response point and, when asked,
// the correct areas outlined. Points and areas are in the image's pixels, origin top-left.
class ZRHotSpotPlotPainter
{
public:
    // A null image gives a null plot; points outside the image are left out.
    static QImage paint(const QImage& image, const QList<QPointF>& points, const QList<QRectF>& correctAreas,
                        bool showCorrectAreas);
    static QColor markColor();
};
