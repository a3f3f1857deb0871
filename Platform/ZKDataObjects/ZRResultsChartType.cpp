/*
 * Maps results chart types to their texts and back through one constant table, with unknown as the
 * fallback.
 */
#include "ZKDataObjects/ZRResultsChartType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

// The 6 counts the rows and must grow with them. A chart type added to the enum needs a row here,
// or its text will not be recognised when read back.
constexpr ZREnumTexts<ZRResultsChartType, 6> kTexts({{
                                                        {ZRResultsChartType::unknown, u"UNKNOWN"},
                                                        {ZRResultsChartType::resultsOnly, u"RESULTS_ONLY"},
                                                        {ZRResultsChartType::vertical, u"VERTICAL"},
                                                        {ZRResultsChartType::pie, u"PIE"},
                                                        {ZRResultsChartType::doughnut, u"DOUGHNUT"},
                                                        {ZRResultsChartType::horizontal, u"HORIZONTAL"},
                                                    }},
                                                    ZRResultsChartType::unknown);

} // namespace

QString textForResultsChartType(ZRResultsChartType type)
{
    return kTexts.text(type);
}

ZRResultsChartType resultsChartTypeFromText(const QString& text)
{
    return kTexts.value(text);
}
