#pragma once

#include <QColor>

#include <optional>

// The start and end colour of one gradient bar; an absent end colour draws a plain bar.
struct ZRGradientColor {
    std::optional<QColor> startColor;
    std::optional<QColor> endColor;

    friend bool operator==(const ZRGradientColor&, const ZRGradientColor&) = default;
};
