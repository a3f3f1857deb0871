#pragma once

#include "ZKDataObjects/ZRHotSpotRectangleShape.h"

#include <QList>

// One correct area of a hot-spot question, made of shapes. Rectangles are the one shape kind.
struct ZRHotSpotGroup {
    // 2 is a group of rectangles drawn by the presenter.
    int groupType = 2;
    QList<ZRHotSpotRectangleShape> shapes;

    friend bool operator==(const ZRHotSpotGroup&, const ZRHotSpotGroup&) = default;
};
