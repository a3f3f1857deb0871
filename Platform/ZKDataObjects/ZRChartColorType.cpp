/*
 * Converts chart colour types to and from their stored texts; both directions use one table, so
 * they cannot drift apart.
 */
#include "ZKDataObjects/ZRChartColorType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

// A new colour type needs a row here and a larger array size in the template argument.
constexpr ZREnumTexts<ZRChartColorType, 4> kTexts({{
                                                      {ZRChartColorType::scheme, u"SCHEME"},
                                                      {ZRChartColorType::correctIncorrect, u"CORRECTINCORRECT"},
                                                      {ZRChartColorType::defined, u"DEFINED"},
                                                      {ZRChartColorType::correctOnly, u"CORRECTONLY"},
                                                  }},
                                                  ZRChartColorType::scheme);

} // namespace

QString textForChartColorType(ZRChartColorType type)
{
    return kTexts.text(type);
}

std::optional<ZRChartColorType> chartColorTypeFromText(const QString& text)
{
    // The empty optional keeps unknown text distinct from a real "SCHEME".
    return kTexts.find(text);
}
