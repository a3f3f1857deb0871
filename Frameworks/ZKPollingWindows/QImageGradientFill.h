#pragma once

#include <QColor>
#include <QImage>

#include <optional>

// A copy of image painted with a vertical gradient, start at the bottom edge and end at the top
// edge, wherever image is opaque (partly, where it is partly); transparent elsewhere. None for
// an empty image.
std::optional<QImage> gradientFilled(const QImage& image, const QColor& start, const QColor& end);
