#pragma once

#include <QColor>

// The data model's named colours.
class ZRNamedColors
{
public:
    static QColor customGray5();
    // Strong secondary text and dark backgrounds.
    static QColor customGray8();
    // The background of the product's own windows.
    static QColor customViewBackground();
};
