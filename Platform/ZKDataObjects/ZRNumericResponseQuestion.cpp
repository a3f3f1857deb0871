/*
 * Scores numeric answers and builds their chart rows. Single responses, stored chart rows and
 * freshly tallied rows all go through isCorrectValue, so they follow the same scoring method and
 * tolerance. Row names are numbers written by the shared formatter, and chartResults parses them
 * back to score them again.
 */
#include "ZKDataObjects/ZRNumericResponseQuestion.h"

#include "ZKDataObjects/ZRJsonReading.h"
#include "ZKDataObjects/ZRNumberFormatters.h"

#include <algorithm>
#include <cmath>

using namespace ZRJsonReading;

namespace {

QString valueText(double value)
{
    return ZRNumberFormatters::sharedFormatter().string(value, 16, 0);
}

// The tolerance grows with the larger magnitude but stays at least 1e-9, so 0.1 + 0.2 equals 0.3,
// and near 1,000,000 a difference of about 0.001 is accepted.
bool sameValue(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

} // namespace

ZRNumericResponseQuestion::ZRNumericResponseQuestion()
    : ZRQuestion(ZRQuestionOptions::Kind::numericResponse)
{
}

bool ZRNumericResponseQuestion::hasCorrectAnswer() const
{
    // An unset method equals neither case, so it gives false, as the case none does.
    return m_scoringMethod == ZRNumericScoringMethod::exactValue || m_scoringMethod == ZRNumericScoringMethod::range;
}

QString ZRNumericResponseQuestion::responseText(const ZRResponse& forResponse) const
{
    // Without a parsed value, the response's own text is shown.
    return forResponse.value ? valueText(*forResponse.value) : forResponse.text;
}

bool ZRNumericResponseQuestion::isCorrectValue(double value) const
{
    if (m_scoringMethod == ZRNumericScoringMethod::exactValue)
        return sameValue(value, m_correctValue);
    // The tolerance also applies at both ends, so a value a rounding error below the minimum still
    // counts as inside.
    if (m_scoringMethod == ZRNumericScoringMethod::range)
        return (value >= m_minValue || sameValue(value, m_minValue))
            && (value <= m_maxValue || sameValue(value, m_maxValue));
    return false;
}

bool ZRNumericResponseQuestion::isCorrect(const ZRResponse& response) const
{
    return response.value && isCorrectValue(*response.value);
}

ZRResults ZRNumericResponseQuestion::chartResults() const
{
    // Flags follow the present scoring settings rather than those in force when the results were
    // stored. A name that does not parse as a number is marked incorrect. At 16 digits the parser
    // does no rounding.
    return resultsWithCorrectFlags([this](const QString& name) {
        const std::optional<double> value = ZRNumberFormatters::sharedFormatter().number(name, 16);
        return value && isCorrectValue(*value);
    });
}

ZRResults ZRNumericResponseQuestion::resultsFromResponses() const
{
    QList<std::pair<double, int>> tally;
    for (const ZRResponse& response : responses()) {
        if (!response.value)
            continue;
        // Grouping uses exact equality, unlike scoring, which has a tolerance.
        auto found =
            std::find_if(tally.begin(), tally.end(), [&](const auto& entry) { return entry.first == *response.value; });
        if (found != tally.end())
            ++found->second;
        else
            tally.append({*response.value, 1});
    }
    // Values 5, 3, 5, 3, 4 give the rows 3 (2), 5 (2), 4 (1).
    std::stable_sort(tally.begin(), tally.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<ZRResult> rows;
    for (const auto& [value, count] : tally)
        rows.append(ZRResult(valueText(value), count, isCorrectValue(value)));
    // The total counts every response, including those skipped above for having no value, so it
    // can exceed the sum of the rows.
    return ZRResults(rows, static_cast<int>(responses().size()));
}

void ZRNumericResponseQuestion::writeJson(QJsonObject& object) const
{
    ZRQuestion::writeJson(object);
    if (m_scoringMethod)
        object.insert(QStringLiteral("scoringMethod"), textForNumericScoringMethod(*m_scoringMethod));
    object.insert(QStringLiteral("correctValue"), m_correctValue);
    object.insert(QStringLiteral("minValue"), m_minValue);
    object.insert(QStringLiteral("maxValue"), m_maxValue);
}

void ZRNumericResponseQuestion::readJson(const QJsonObject& object)
{
    ZRQuestion::readJson(object);
    // Assigned without a fallback, so a text that matches no method clears the current one, while
    // the numbers below pass their current values as defaults.
    m_scoringMethod = numericScoringMethodFromText(readString(object, "scoringMethod"));
    m_correctValue = readDouble(object, "correctValue", m_correctValue);
    m_minValue = readDouble(object, "minValue", m_minValue);
    m_maxValue = readDouble(object, "maxValue", m_maxValue);
}
