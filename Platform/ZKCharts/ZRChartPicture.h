#pragma once

#include <QImage>
#include <QList>
#include <QRectF>

// A chart picture and, per entry in entry order, the rectangle of its bar (or, for a pie, of
// its legend entry) in the picture's coordinates (origin top-left, y down).
struct ZRChartPicture {
    QImage image;
    QList<QRectF> answerRects;
};
