#include "PowerPoint Setup/ZRPowerPointThemeColors.h"

#include <algorithm>

namespace {

// Remainders truncate toward zero, so a negative value gives negative components; like a
// device colour, a component below 0 reads as 0.
int component(long long value)
{
    return static_cast<int>(std::max(value % 256, 0LL));
}

} // namespace

ZRPowerPointThemeColors ZRPowerPointThemeColors::fromFields(const ZRMessageFields& fields)
{
    ZRPowerPointThemeColors colors;
    colors.action = fields.text(0);
    const qsizetype last = fields.count() - 1;
    for (qsizetype index = 1; index < last; ++index) {
        if (const auto value = fields.integer(index))
            colors.chartColors.append(colorFromInteger(*value));
    }
    if (last >= 1) {
        if (const auto value = fields.integer(last))
            colors.labelColor = colorFromInteger(*value);
    }
    return colors;
}

QColor ZRPowerPointThemeColors::colorFromInteger(long long value)
{
    return QColor(component(value), component(value / 256), component(value / 65536));
}
