/*
 * Implements the short-answer question, which also serves as the word cloud. A single keyword
 * test, matchesKeyword, decides correctness for single responses, for chart rows and for rows
 * counted from the responses. The JSON methods let the base class handle its members first, then
 * add the keywords and the letter case setting.
 */
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include "ZKDataObjects/ZRJsonReading.h"

#include <QJsonArray>

#include <algorithm>

using namespace ZRJsonReading;

ZRShortAnswerQuestion::ZRShortAnswerQuestion()
    : ZRQuestion(ZRQuestionOptions::Kind::shortAnswer)
{
}

ZRQuestionType ZRShortAnswerQuestion::questionType() const
{
    return m_isWordCloud ? ZRQuestionType::wordCloud : ZRQuestionType::shortAnswer;
}

ZRSlideType ZRShortAnswerQuestion::slideType() const
{
    return m_isWordCloud ? ZRSlideType::wordCloudSlideV2 : ZRSlideType::shortAnswerSlide;
}

bool ZRShortAnswerQuestion::hasCorrectAnswer() const
{
    return std::any_of(m_keywords.cbegin(), m_keywords.cend(),
                       [](const QString& keyword) { return !keyword.trimmed().isEmpty(); });
}

bool ZRShortAnswerQuestion::matchesKeyword(const QString& text) const
{
    const Qt::CaseSensitivity sensitivity = m_caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString trimmed = text.trimmed();
    return std::any_of(m_keywords.cbegin(), m_keywords.cend(), [&](const QString& keyword) {
        // The emptiness check keeps a blank response from matching a blank keyword.
        return !trimmed.isEmpty() && trimmed.compare(keyword.trimmed(), sensitivity) == 0;
    });
}

bool ZRShortAnswerQuestion::isCorrect(const ZRResponse& response) const
{
    return matchesKeyword(response.text);
}

ZRResults ZRShortAnswerQuestion::chartResults() const
{
    return resultsWithCorrectFlags([this](const QString& name) { return matchesKeyword(name); });
}

ZRResults ZRShortAnswerQuestion::resultsFromResponses() const
{
    QList<ZRResult> rows;
    // Entry i of keys is the comparison key of rows[i], so the two lists must grow together and
    // rows may be sorted only after the loop.
    QStringList keys;
    for (const ZRResponse& response : responses()) {
        const QString text = response.text.trimmed();
        if (text.isEmpty())
            continue;
        const QString key = m_caseSensitive ? text : text.toCaseFolded();
        const qsizetype index = keys.indexOf(key);
        if (index >= 0) {
            ++rows[index].count;
        } else {
            keys.append(key);
            // The row shows the first spelling met. Ignoring case, "Paris", " paris", "Rome" and
            // "" give Paris 2 and Rome 1.
            rows.append(ZRResult(text, 1, matchesKeyword(text)));
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ZRResult& a, const ZRResult& b) {
        // Equal counts are ordered by name, so the order does not depend on which response came
        // first.
        return a.count != b.count ? a.count > b.count : a.name < b.name;
    });
    // Blank responses have no row but still count in the total, which is 4 in the example above.
    return ZRResults(rows, static_cast<int>(responses().size()));
}

void ZRShortAnswerQuestion::writeJson(QJsonObject& object) const
{
    ZRQuestion::writeJson(object);
    object.insert(QStringLiteral("keywords"), QJsonArray::fromStringList(m_keywords));
    object.insert(QStringLiteral("caseSensitive"), m_caseSensitive);
}

void ZRShortAnswerQuestion::readJson(const QJsonObject& object)
{
    ZRQuestion::readJson(object);
    // Members that are absent leave the current values alone; a "kind" that is present can also
    // clear the word cloud flag.
    if (object.contains(QStringLiteral("kind")))
        m_isWordCloud = questionTypeFromText(readString(object, "kind")) == ZRQuestionType::wordCloud;
    if (object.contains(QStringLiteral("keywords"))) {
        m_keywords.clear();
        for (const QJsonValue& value : readArray(object, "keywords"))
            m_keywords.append(stringFromValue(value));
    }
    m_caseSensitive = readBool(object, "caseSensitive", m_caseSensitive);
}
