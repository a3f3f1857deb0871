#include "ZRNamedColors.h"

QColor ZRNamedColors::accent1()
{
    return QColor(0x2f, 0x6f, 0xeb);
}

QColor ZRNamedColors::customTextColor()
{
    return QColor(0x1f, 0x23, 0x28);
}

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
