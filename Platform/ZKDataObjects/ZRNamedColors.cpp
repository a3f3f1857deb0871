#include "ZRNamedColors.h"

QColor ZRNamedColors::customGray5()
{
    return QColor(0x9e, 0xa3, 0xa8);
}
