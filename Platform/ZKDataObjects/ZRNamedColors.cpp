#include "ZRNamedColors.h"

QColor ZRNamedColors::customGray5()
{
    return QColor(0x9e, 0xa3, 0xa8);
}

QColor ZRNamedColors::customGray8()
{
    return QColor(0x4b, 0x55, 0x63);
}

QColor ZRNamedColors::customViewBackground()
{
    return QColor(0xf4, 0xf5, 0xf7);
}
