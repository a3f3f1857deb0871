/*
 * Turns a live question into a small value of kind, text and optional answer texts, and carries
 * that value to and from JSON. An unset answer list differs from an empty one: the first leaves
 * "answerTexts" out, the second writes an empty array, and reading keeps the difference, so
 * equality survives a round trip.
 */
#include "ZKDataObjects/ZRCustomQuestion.h"

#include "ZKDataObjects/ZRJsonReading.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"

#include <QJsonArray>

using namespace ZRJsonReading;

ZRCustomQuestion::ZRCustomQuestion(int kind, QString questionText, std::optional<QStringList> answerTexts)
    : m_kind(kind)
    , m_questionText(std::move(questionText))
    , m_answerTexts(std::move(answerTexts))
{
}

ZRCustomQuestion::ZRCustomQuestion(const ZRQuestion& question)
    : m_questionText(question.questionText())
{
    switch (question.questionType()) {
    case ZRQuestionType::shortAnswer:
        m_kind = kShortAnswerKind;
        break;
    case ZRQuestionType::numericResponse:
        m_kind = kNumericResponseKind;
        break;
    case ZRQuestionType::wordCloud:
        m_kind = kWordCloudKind;
        break;
    // Types without a case of their own share this kind; a hot-spot question gets kind 0 and,
    // failing the cast below, no answer texts.
    default:
        m_kind = kMultipleChoiceKind;
        break;
    }
    if (const auto* multipleChoice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question)) {
        QStringList texts;
        for (const ZRAnswer& answer : multipleChoice->answers())
            texts.append(answer.text);
        m_answerTexts = texts;
    }
}

QJsonObject ZRCustomQuestion::toJson() const
{
    QJsonObject object{{QStringLiteral("kind"), m_kind}, {QStringLiteral("questionText"), m_questionText}};
    if (m_answerTexts)
        object.insert(QStringLiteral("answerTexts"), QJsonArray::fromStringList(*m_answerTexts));
    return object;
}

std::optional<ZRCustomQuestion> ZRCustomQuestion::fromJson(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = objectFromValue(value);
    // The question text is the one required member. A missing "kind" falls back to multiple choice
    // below.
    if (!object || !object->contains(QStringLiteral("questionText")))
        return std::nullopt;
    std::optional<QStringList> answers;
    if (object->contains(QStringLiteral("answerTexts"))) {
        QStringList texts;
        for (const QJsonValue& text : readArray(*object, "answerTexts"))
            texts.append(stringFromValue(text));
        answers = texts;
    }
    return ZRCustomQuestion(readInt(*object, "kind", kMultipleChoiceKind), readString(*object, "questionText"),
                            answers);
}
