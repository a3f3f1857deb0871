/*
 * Converts value formats to and from text through a single table shared by both functions, so each
 * format's spelling is held in one place.
 */
#include "ZKDataObjects/ZRChartValueFormatType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

constexpr ZREnumTexts<ZRChartValueFormatType, 2> kTexts({{
                                                            {ZRChartValueFormatType::percent, u"PERCENT"},
                                                            {ZRChartValueFormatType::count, u"COUNT"},
                                                        }},
                                                        ZRChartValueFormatType::percent);

} // namespace

QString textForChartValueFormatType(ZRChartValueFormatType format)
{
    return kTexts.text(format);
}

ZRChartValueFormatType chartValueFormatTypeFromText(const QString& text)
{
    // The result is a plain format, not an optional as in chartColorTypeFromText(), so it cannot
    // report that nothing matched.
    return kTexts.value(text);
}
