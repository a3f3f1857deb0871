#pragma once

#include <QColor>

// The data model's named colours.
class ZRNamedColors
{
public:
    static QColor customGray5();
};
