/*
 * Names a question in two stages: the type alone decides where it can, and the rest are told apart
 * by the members of the multiple-choice class.
 */
#include "ZKDataObjects/ZRQuestionKind.h"

#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"

QString questionKind(const ZRQuestion& question)
{
    switch (question.questionType()) {
    case ZRQuestionType::shortAnswer:
        return QStringLiteral("SHORT_ANSWER");
    case ZRQuestionType::numericResponse:
        return QStringLiteral("NUMERIC");
    case ZRQuestionType::wordCloud:
        return QStringLiteral("WORD_CLOUD");
    case ZRQuestionType::hotSpot:
        return QStringLiteral("HOT_SPOT");
    default:
        break;
    }
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question)) {
        // Tested before true/false, so a true/false question with a response limit of 2 gives
        // MULTIPLE_SELECT; with a limit of 1 it reaches the next test.
        if (choice->responseLimit() >= 2)
            return QStringLiteral("MULTIPLE_SELECT");
        if (choice->isTrueFalse())
            return QStringLiteral("TRUE_FALSE");
    }
    return QStringLiteral("MULTIPLE_CHOICE");
}
