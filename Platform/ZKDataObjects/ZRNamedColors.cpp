#include "ZKDataObjects/ZRNamedColors.h"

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

QColor ZRNamedColors::chatInstructorBorder()
{
    return QColor(0x2f, 0x6f, 0xeb);
}

QColor ZRNamedColors::chatInstructorBackground()
{
    return QColor(0xe8, 0xf0, 0xfd);
}

QColor ZRNamedColors::chatLearnerBorder()
{
    return QColor(0xd1, 0xd5, 0xdb);
}

QColor ZRNamedColors::chatLearnerBackground()
{
    return QColor(0xf4, 0xf5, 0xf7);
}

QColor ZRNamedColors::primaryButton()
{
    return QColor(0x1f, 0x5b, 0xd8);
}

QColor ZRNamedColors::primaryDark()
{
    return QColor(0x17, 0x47, 0xa6);
}

QColor ZRNamedColors::successDark()
{
    return QColor(0x1e, 0x7d, 0x32);
}

QColor ZRNamedColors::dangerDark()
{
    return QColor(0xc6, 0x28, 0x28);
}

QColor ZRNamedColors::customGray()
{
    return QColor(0x6b, 0x72, 0x80);
}

QColor ZRNamedColors::customGray2()
{
    return QColor(0xe5, 0xe7, 0xeb);
}

QColor ZRNamedColors::customGray4()
{
    return QColor(0xd1, 0xd5, 0xdb);
}

QColor ZRNamedColors::hotspotShapeBorderColor()
{
    return accent1();
}

QColor ZRNamedColors::hotspotShapeFillColor()
{
    QColor color = accent1();
    color.setAlphaF(0.25F);
    return color;
}
