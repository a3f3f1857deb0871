/*
 * Rounds valid sides to whole pixels; the range is checked first, so 0.9 is refused, not rounded
 * up.
 */
#include "ZKCharts/ZRPictureSize.h"

#include <cmath>

QSize pictureSizeFromPoints(double width, double height)
{
    const auto valid = [](double side) { return std::isfinite(side) && side >= 1 && side <= 16384; };
    if (!valid(width) || !valid(height))
        return {};
    return {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}
