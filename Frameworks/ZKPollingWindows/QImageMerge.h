#pragma once

#include <QImage>

#include <optional>

// A new image of image's size showing with drawn on top of image, as an image view of that size
// shows it: scaled down to fit when it is larger, keeping its proportions, and centred. None
// without a second image.
std::optional<QImage> merge(const QImage& image, const std::optional<QImage>& with);
