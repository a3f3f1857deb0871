#pragma once

#include <QSizeF>
#include <QString>

// The picture of a hot-spot question: its file name in the presentation, its full path on disk and its
// size in points.
struct ZRHotSpotImage {
    QString fileName;
    QString imagePath;
    QSizeF imageSize;

    friend bool operator==(const ZRHotSpotImage&, const ZRHotSpotImage&) = default;
};
