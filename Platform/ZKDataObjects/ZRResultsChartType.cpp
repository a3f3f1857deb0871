#include "ZRResultsChartType.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<ZRResultsChartType, const char16_t*>, 6> kTexts = {{
    {ZRResultsChartType::unknown, u"UNKNOWN"},
    {ZRResultsChartType::resultsOnly, u"RESULTS_ONLY"},
    {ZRResultsChartType::vertical, u"VERTICAL"},
    {ZRResultsChartType::pie, u"PIE"},
    {ZRResultsChartType::doughnut, u"DOUGHNUT"},
    {ZRResultsChartType::horizontal, u"HORIZONTAL"},
}};

} // namespace

QString textForResultsChartType(ZRResultsChartType type)
{
    for (const auto& [chartType, text] : kTexts) {
        if (chartType == type)
            return QString::fromUtf16(text);
    }
    return QStringLiteral("UNKNOWN");
}

ZRResultsChartType resultsChartTypeFromText(const QString& text)
{
    for (const auto& [chartType, chartText] : kTexts) {
        if (text == QStringView(chartText))
            return chartType;
    }
    return ZRResultsChartType::unknown;
}
