#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

// A response word and how often it was given.
struct ZRWordCloudWord {
    QString text;
    double count = 0;
};

// A word as placed in the picture: drawn with ZRChartText::font(pixelSize, true) at origin
// (the baseline start); rect is the ink it covers.
struct ZRPlacedWord {
    QString text;
    double count = 0;
    qreal pixelSize = 0;
    QPointF origin;
    QRectF rect;
};
