/*
 * Builds one fixed question per kind, with enough content for simulated participants to answer it
 * and, where the kind is set up for it, a known correct answer. Each case creates the concrete
 * type and sets its own options; the shared end of the function then adds the guid and a text made
 * from the kind's name. The same names label the parameterized responder tests, so text and test
 * names stay in step.
 */
#include "TestQuestions.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

namespace {

// Answers are added before one is marked correct, because the index refers to an answer already in
// the list.
std::shared_ptr<ZRMultipleChoiceQuestion> choiceQuestion(const QStringList& answers, int correctIndex)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    for (const auto& text : answers)
        question->addAnswer(ZRAnswer(text));
    question->setCorrect(true, correctIndex);
    return question;
}

} // namespace

std::shared_ptr<ZRQuestion> makeTestQuestion(TestQuestionKind kind, const QString& guid)
{
    std::shared_ptr<ZRQuestion> question;
    // Each kind needs a case that assigns the question: it starts out null and is dereferenced
    // after the switch.
    switch (kind) {
    case TestQuestionKind::multipleChoice:
        // Index 2 marks "Blue" as correct, counting from 0.
        question = choiceQuestion(
            {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue"), QStringLiteral("Yellow")}, 2);
        break;
    case TestQuestionKind::multipleSelect: {
        // Only "2" is marked correct, while a response may pick up to three of the five answers.
        auto choice = choiceQuestion(
            {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")},
            0);
        choice->setMultipleResponses(true);
        choice->setResponseLimit(3);
        question = choice;
        break;
    }
    case TestQuestionKind::trueFalse: {
        auto choice = choiceQuestion({QStringLiteral("True"), QStringLiteral("False")}, 0);
        choice->setIsTrueFalse(true);
        question = choice;
        break;
    }
    case TestQuestionKind::shortAnswer: {
        auto text = std::make_shared<ZRShortAnswerQuestion>();
        text->setKeywords({QStringLiteral("Gravity")});
        question = text;
        break;
    }
    // Shares its class with the short answer and differs by the flag; no keywords are set.
    case TestQuestionKind::wordCloud: {
        auto text = std::make_shared<ZRShortAnswerQuestion>();
        text->setIsWordCloud(true);
        question = text;
        break;
    }
    case TestQuestionKind::numericResponse: {
        auto number = std::make_shared<ZRNumericResponseQuestion>();
        // Scoring by range takes 10 and 20 as its limits.
        number->setScoringMethod(ZRNumericScoringMethod::range);
        number->setMinValue(10);
        number->setMaxValue(20);
        question = number;
        break;
    }
    case TestQuestionKind::hotSpot: {
        auto picture = std::make_shared<ZRHotSpotQuestion>();
        // The picture size and the size given to the shape must agree, as both describe the same
        // 800 by 600 area. The rectangle spans x 100 to 300 and y 100 to 250, so much of the
        // picture lies outside it.
        picture->image().imageSize = QSizeF(800, 600);
        ZRHotSpotGroup group;
        group.shapes.append(ZRHotSpotRectangleShape(QRectF(100, 100, 200, 150), QSizeF(800, 600)));
        picture->groups().append(group);
        question = picture;
        break;
    }
    }
    question->setGuid(guid);
    question->setQuestionText(QStringLiteral("Question %1").arg(QString::fromUtf8(testQuestionKindName(kind))));
    return question;
}

// Names must be unique and made of letters, digits or underscores, since GoogleTest uses them as
// parameter names.
const char* testQuestionKindName(TestQuestionKind kind)
{
    switch (kind) {
    case TestQuestionKind::multipleChoice:
        return "MultipleChoice";
    case TestQuestionKind::multipleSelect:
        return "MultipleSelect";
    case TestQuestionKind::trueFalse:
        return "TrueFalse";
    case TestQuestionKind::shortAnswer:
        return "ShortAnswer";
    case TestQuestionKind::wordCloud:
        return "WordCloud";
    case TestQuestionKind::numericResponse:
        return "NumericResponse";
    case TestQuestionKind::hotSpot:
        return "HotSpot";
    }
    // Reached only by a value outside the enumerators; a switch without a default lets compilers
    // warn about a kind left out.
    return "Unknown";
}
