/*
 * Gives a polling session three independent, stateless helpers: one turns a chart tag into a chart
 * type, one tests text for UUID form, and one tells whether a question is a word cloud.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"

#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <QRegularExpression>

namespace ZRPowerPointPollingSessionSupport {

ZRResultsChartType chartTypeForTag(ZRResultsChartTypeTag tag)
{
    switch (tag) {
    case ZRResultsChartTypeTag::unknown:
        return ZRResultsChartType::unknown;
    case ZRResultsChartTypeTag::horizontal:
        return ZRResultsChartType::horizontal;
    case ZRResultsChartTypeTag::offset:
    case ZRResultsChartTypeTag::resultsOnly:
        return ZRResultsChartType::resultsOnly;
    case ZRResultsChartTypeTag::pie:
    case ZRResultsChartTypeTag::pieAlternate:
        return ZRResultsChartType::pie;
    case ZRResultsChartTypeTag::doughnut:
        return ZRResultsChartType::doughnut;
    case ZRResultsChartTypeTag::vertical:
        // Leaves through the final return, so a tag value outside the enumeration also becomes
        // vertical.
        break;
    }
    return ZRResultsChartType::vertical;
}

bool isUUIDText(const QString& text)
{
    static const QRegularExpression uuid(QStringLiteral(
        "^(?:[0-9A-Fa-f]{32}|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})$"));
    return uuid.match(text).hasMatch();
}

bool isWordCloud(const ZRQuestion& question)
{
    // The pointer cast gives null for any other question class, which then counts as not a word
    // cloud.
    const auto* shortAnswer = dynamic_cast<const ZRShortAnswerQuestion*>(&question);
    return shortAnswer && shortAnswer->isWordCloud();
}

} // namespace ZRPowerPointPollingSessionSupport
