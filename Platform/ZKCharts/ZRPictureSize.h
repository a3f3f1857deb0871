#pragma once

#include <QSize>

// The pixel size of a picture asked for in points, rounded; an empty size when either side is
// not a finite number from 1 to 16384.
QSize pictureSizeFromPoints(double width, double height);
