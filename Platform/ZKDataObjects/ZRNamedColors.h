#pragma once

#include <QColor>

// The data model's named colours.
class ZRNamedColors
{
public:
    static QColor accent1();
    static QColor customGray5();
    static QColor customTextColor();
    // Strong secondary text and dark backgrounds.
    static QColor customGray8();
    // The background of the product's own windows.
    static QColor customViewBackground();
};
