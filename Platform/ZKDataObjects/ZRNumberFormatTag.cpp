/*
 * Checks a code's range before casting; a rejected code leaves tag untouched.
 */
#include "ZKDataObjects/ZRNumberFormatTag.h"

bool numberFormatTagFromCode(long long code, ZRNumberFormatTag& tag)
{
    if (code < 0 || code > 3)
        return false;
    tag = static_cast<ZRNumberFormatTag>(code);
    return true;
}
