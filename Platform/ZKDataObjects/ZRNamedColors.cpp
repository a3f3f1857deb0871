/*
 * Supplies fixed opaque colours from static functions that hold no shared state, apart from one
 * constant palette for charts. Some names share a value, such as accent1 and chatInstructorBorder,
 * but each function spells out its own, so changing one leaves its twin as it was. Callers may use
 * the functions in any order.
 */
#include "ZKDataObjects/ZRNamedColors.h"

#include <array>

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

// Numbers start at 1 while the array starts at 0, so 1 reads index 0 and 10 reads index 9. The
// range check comes first, so 0 and 11 give black and the subtraction cannot yield a negative
// index.
QColor ZRNamedColors::definedColor(int number)
{
    static const std::array<QColor, 10> colors{
        QColor(0x1f, 0x5b, 0xd8), QColor(0xf2, 0x8d, 0x2a), QColor(0x1e, 0xa0, 0x88), QColor(0xc6, 0x28, 0x28),
        QColor(0x8e, 0x5c, 0xc2), QColor(0xf9, 0xce, 0x58), QColor(0x38, 0x97, 0xd3), QColor(0x6b, 0x72, 0x80),
        QColor(0xb0, 0x65, 0x92), QColor(0x5c, 0x9e, 0x31)};
    if (number < 1 || number > static_cast<int>(colors.size()))
        return QColor(0, 0, 0);
    return colors.at(static_cast<std::size_t>(number - 1));
}
