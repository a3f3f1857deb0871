/*
 * Maps the moments for showing results to their texts and back through one constant table. Only
 * writing uses the table's fallback, afterPolling.
 */
#include "ZKDataObjects/ZRShowResultsType.h"

#include "ZKDataObjects/ZREnumTexts.h"

namespace {

constexpr ZREnumTexts<ZRShowResultsType, 3> kTexts({{
                                                       {ZRShowResultsType::afterPolling, u"AFTER_POLLING"},
                                                       {ZRShowResultsType::duringPolling, u"DURING_POLLING"},
                                                       {ZRShowResultsType::hide, u"HIDE"},
                                                   }},
                                                   ZRShowResultsType::afterPolling);

} // namespace

QString textForShowResultsType(ZRShowResultsType type)
{
    return kTexts.text(type);
}

std::optional<ZRShowResultsType> showResultsTypeFromText(const QString& text)
{
    // Uses find rather than value, so callers can tell an unrecognised text from a real
    // "AFTER_POLLING".
    return kTexts.find(text);
}
