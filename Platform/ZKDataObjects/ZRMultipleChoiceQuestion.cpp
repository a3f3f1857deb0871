/*
 * Keeps an ordered list of answers and turns responses into text, a right-or-wrong verdict and
 * counts per answer. Responses and result rows refer to answers by position, so removing an answer
 * shifts the meaning of the indexes after it. The methods that change the list also refit
 * m_responseLimit, which setMultipleResponses sets to 1 for a single response and to at least 2
 * otherwise. Results are built with one row per answer, in answer order.
 */
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include "ZKDataObjects/ZRJsonReading.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"

#include <QJsonArray>
#include <QStringList>

#include <algorithm>

using namespace ZRJsonReading;

ZRMultipleChoiceQuestion::ZRMultipleChoiceQuestion()
    : ZRQuestion(ZRQuestionOptions::Kind::multipleChoice)
{
    // The chart setting is copied, so a later change to the defaults does not alter an existing
    // question.
    const auto defaults = ZRQuestionDefaults::sharedDefaults();
    setShowsCorrectAnswerIndicators(defaults->showCorrectAnswerIndicators());
    m_useBulletsOnChart = defaults->useBulletsOnChart();
}

ZRSlideType ZRMultipleChoiceQuestion::slideType() const
{
    return m_isTrueFalse ? ZRSlideType::trueFalse : ZRSlideType::multiChoiceSlide;
}

void ZRMultipleChoiceQuestion::setAnswers(QList<ZRAnswer> answers)
{
    m_answers = std::move(answers);
    fitResponseLimit();
}

// The pointer leads into m_answers, so it must not be kept across a call that adds, removes or
// replaces answers. The nullptr for an index out of range is what the other methods use as their
// bounds check.
ZRAnswer* ZRMultipleChoiceQuestion::answer(int atIndex)
{
    if (atIndex < 0 || atIndex >= m_answers.size())
        return nullptr;
    return &m_answers[atIndex];
}

const ZRAnswer* ZRMultipleChoiceQuestion::answer(int atIndex) const
{
    if (atIndex < 0 || atIndex >= m_answers.size())
        return nullptr;
    return &m_answers[atIndex];
}

void ZRMultipleChoiceQuestion::addAnswer(const ZRAnswer& answer)
{
    m_answers.append(answer);
    fitResponseLimit();
}

void ZRMultipleChoiceQuestion::removeAnswer(int atIndex)
{
    if (atIndex < 0 || atIndex >= m_answers.size())
        return;
    m_answers.removeAt(atIndex);
    fitResponseLimit();
}

void ZRMultipleChoiceQuestion::setCorrect(bool correct, int forIndex)
{
    if (ZRAnswer* found = answer(forIndex))
        found->correct = correct;
}

std::optional<double> ZRMultipleChoiceQuestion::points(int forIndex) const
{
    const ZRAnswer* found = answer(forIndex);
    return found ? found->points : std::nullopt;
}

void ZRMultipleChoiceQuestion::setPoints(std::optional<double> points, int forIndex)
{
    // An index out of range is ignored. Passing nullopt removes the answer's points, and writeJson
    // then leaves the member out.
    if (ZRAnswer* found = answer(forIndex))
        found->points = points;
}

void ZRMultipleChoiceQuestion::setMultipleResponses(bool multiple)
{
    // The floor of 2 keeps the limit apart from the single-response value 1 when there are fewer
    // than two answers: one answer gives 2, five give 5.
    m_responseLimit = multiple ? std::max(2, answerCount()) : 1;
}

void ZRMultipleChoiceQuestion::fitResponseLimit()
{
    // A single-response question stays as it is however many answers are added; otherwise going
    // from four answers to five raises the limit to 5.
    if (multipleResponses())
        m_responseLimit = std::max(2, answerCount());
}

QString ZRMultipleChoiceQuestion::bullet(int forIndex, int bulletStyle)
{
    if (forIndex < 0)
        return {};
    switch (bulletStyle) {
    case 1:
        // Style 1 counts from 0 and the default style from 1, so index 0 gives "0" here and "1"
        // there.
        return QString::number(forIndex);
    case 2:
    case 3: {
        const char16_t first = bulletStyle == 2 ? u'A' : u'a';
        QString letters;
        // Letters have no zero digit, hence the one-based start and the - 1 in each step. In style
        // 2, index 25 gives "Z"; index 26 starts at 27, yields A from 26 % 26 = 0, goes on with 26
        // / 26 = 1 and prepends another A, giving "AA".
        for (int index = forIndex + 1; index > 0; index = (index - 1) / 26)
            letters.prepend(QChar(static_cast<char16_t>(first + (index - 1) % 26)));
        return letters;
    }
    default:
        return QString::number(forIndex + 1);
    }
}

bool ZRMultipleChoiceQuestion::hasCorrectAnswer() const
{
    return std::any_of(m_answers.cbegin(), m_answers.cend(), [](const ZRAnswer& a) { return a.correct; });
}

QString ZRMultipleChoiceQuestion::responseText(const ZRResponse& forResponse) const
{
    QStringList bullets;
    for (int index : forResponse.answerIndexes) {
        // Indexes without an answer are skipped, and the response's own order is kept: 2, 0 in
        // style 2 gives "C, A".
        if (answer(index))
            bullets.append(bullet(index, m_bulletStyle));
    }
    return bullets.join(QStringLiteral(", "));
}

bool ZRMultipleChoiceQuestion::isCorrect(const ZRResponse& response) const
{
    QList<int> chosen;
    for (int index : response.answerIndexes) {
        // Repeats and unknown indexes are dropped because the last comparison relies on the number
        // of choices. With answers 0 and 2 correct, a response of 0, 0 leaves one choice, which
        // does not match the two required.
        if (answer(index) && !chosen.contains(index))
            chosen.append(index);
    }
    if (chosen.isEmpty())
        return false;
    // answer(i) needs no null check, since the loop above kept only indexes that have an answer.
    const bool allChosenCorrect =
        std::all_of(chosen.cbegin(), chosen.cend(), [this](int i) { return answer(i)->correct; });
    if (!allChosenCorrect)
        return false;
    // Here some of the correct answers are enough, provided no wrong one is among them: with 0 and
    // 2 correct, choosing 0 passes and choosing 0, 1 fails.
    if (!requireAllCorrect())
        return true;
    const auto correctCount =
        std::count_if(m_answers.cbegin(), m_answers.cend(), [](const ZRAnswer& a) { return a.correct; });
    // The choices are distinct and all correct by now, so equal numbers mean the same set.
    return chosen.size() == correctCount;
}

ZRResults ZRMultipleChoiceQuestion::initialResults() const
{
    QList<ZRResult> rows;
    for (const ZRAnswer& item : m_answers)
        rows.append(ZRResult(item.text, 0, item.correct));
    return ZRResults(rows, 0);
}

ZRResults ZRMultipleChoiceQuestion::chartResults() const
{
    const ZRResults last = results().value_or(ZRResults());
    QList<ZRResult> rows;
    for (int index = 0; index < answerCount(); ++index) {
        // An answer with no row in the last results shows 0, and rows beyond the present answers
        // are dropped. Text and correctness come from the current answers, so edits to them show
        // in the chart.
        const int count = index < last.rowCount() ? last.results().at(index).count : 0;
        rows.append(ZRResult(m_answers[index].text, count, m_answers[index].correct));
    }
    return ZRResults(rows, last.totalResponses());
}

ZRResults ZRMultipleChoiceQuestion::resultsFromResponses() const
{
    ZRResults tally = initialResults();
    QList<ZRResult> rows = tally.results();
    for (const ZRResponse& response : responses()) {
        // Starts empty for each response, so a repeated index counts once: 0, 0, 1 adds one to row
        // 0 and one to row 1.
        QList<int> counted;
        for (int index : response.answerIndexes) {
            if (index >= 0 && index < rows.size() && !counted.contains(index)) {
                ++rows[index].count;
                counted.append(index);
            }
        }
    }
    // The total is the number of responses, not of choices, so the rows can add up to more than
    // it.
    return ZRResults(rows, static_cast<int>(responses().size()));
}

void ZRMultipleChoiceQuestion::writeJson(QJsonObject& object) const
{
    ZRQuestion::writeJson(object);
    QJsonArray answers;
    for (const ZRAnswer& item : m_answers) {
        QJsonObject entry{{QStringLiteral("text"), item.text}, {QStringLiteral("correct"), item.correct}};
        // Leaving out unset points keeps them distinct from 0 points when the record is read back.
        if (item.points)
            entry.insert(QStringLiteral("points"), *item.points);
        answers.append(entry);
    }
    object.insert(QStringLiteral("answers"), answers);
    object.insert(QStringLiteral("responseLimit"), m_responseLimit);
    object.insert(QStringLiteral("bulletStyle"), m_bulletStyle);
    object.insert(QStringLiteral("isTrueFalse"), m_isTrueFalse);
    object.insert(QStringLiteral("useBulletsOnChart"), m_useBulletsOnChart);
    object.insert(QStringLiteral("isDemographic"), m_isDemographic);
    object.insert(QStringLiteral("isTeamQuestion"), m_isTeamQuestion);
}

void ZRMultipleChoiceQuestion::readJson(const QJsonObject& object)
{
    ZRQuestion::readJson(object);
    // A record without this member keeps the present answers, while an empty array clears them.
    if (object.contains(QStringLiteral("answers"))) {
        m_answers.clear();
        for (const QJsonValue& value : readArray(object, "answers")) {
            const std::optional<QJsonObject> entry = objectFromValue(value);
            // Blank text passes as an empty object and becomes an answer without text; other
            // entries that are not objects are skipped, and later answers move up.
            if (!entry)
                continue;
            ZRAnswer item(readString(*entry, "text"));
            item.correct = readBool(*entry, "correct", false);
            item.points = readOptionalDouble(*entry, "points");
            m_answers.append(item);
        }
    }
    // The stored limit is taken as it is, without a call to fitResponseLimit; an absent one leaves
    // the present value.
    m_responseLimit = readInt(object, "responseLimit", m_responseLimit);
    m_bulletStyle = readInt(object, "bulletStyle", m_bulletStyle);
    m_isTrueFalse = readBool(object, "isTrueFalse", m_isTrueFalse);
    m_useBulletsOnChart = readBool(object, "useBulletsOnChart", m_useBulletsOnChart);
    m_isDemographic = readBool(object, "isDemographic", m_isDemographic);
    m_isTeamQuestion = readBool(object, "isTeamQuestion", m_isTeamQuestion);
}
