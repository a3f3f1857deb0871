/*
 * Checks how a responses snapshot is made from the polled questions: the label for the kind of
 * question and the choice of the selected one. fromPolledQuestions takes the questions and an
 * optional index, and the snapshot then gives the label and the responses of the question it
 * settled on.
 */
#include "ZKPollingWindows/ZRResponsesSnapshot.h"

#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(ZRResponsesSnapshot, KindLabelNamesEachKindOfQuestion)
{
    const auto choice = [](bool trueFalse, int responseLimit) {
        auto question = std::make_shared<ZRMultipleChoiceQuestion>();
        question->setIsTrueFalse(trueFalse);
        question->setResponseLimit(responseLimit);
        return question;
    };
    const auto wordCloud = [] {
        auto question = std::make_shared<ZRShortAnswerQuestion>();
        question->setIsWordCloud(true);
        return question;
    };
    // The true/false flag wins over the response limit: a limit of 3 alone gives Multiple Select,
    // but together with the flag it gives True/False. A slide that asks nothing has an empty
    // label.
    const std::vector<std::pair<std::shared_ptr<ZRQuestion>, const char*>> cases = {
        {choice(false, 1), "Multiple Choice"},
        {choice(false, 3), "Multiple Select"},
        {choice(true, 3), "True/False"},
        {std::make_shared<ZRShortAnswerQuestion>(), "Short Answer"},
        {wordCloud(), "Word Cloud"},
        {std::make_shared<ZRNumericResponseQuestion>(), "Numeric"},
        {std::make_shared<ZRHotSpotQuestion>(), "Hotspot"},
        {std::make_shared<ZRJoinInfoSlide>(), ""},
    };
    for (const auto& [question, label] : cases)
        EXPECT_EQ(ZRResponsesSnapshot::kindLabelOf(*question), QString::fromLatin1(label)) << label;
}

} // namespace

namespace {

TEST(ZRResponsesSnapshot, AnIndexPastTheEndShowsTheLastQuestionAndNoQuestionsShowNone)
{
    auto first = std::make_shared<ZRMultipleChoiceQuestion>();
    auto last = std::make_shared<ZRShortAnswerQuestion>();
    last->addResponse({QStringLiteral("p1"), {}, QStringLiteral("Gravity"), std::nullopt, {}});
    const QList<std::shared_ptr<ZRQuestion>> polled = {first, last};

    // Index 5 is cut down to 1, the last of two, and the label and responses follow that question,
    // not the first.
    const ZRResponsesSnapshot past = ZRResponsesSnapshot::fromPolledQuestions(polled, 5);
    EXPECT_EQ(past.questionCount, 2);
    EXPECT_EQ(past.selectedIndex, 1);
    EXPECT_EQ(past.kindLabel, QStringLiteral("Short Answer"));
    ASSERT_TRUE(past.responseOf(QStringLiteral("p1")));
    EXPECT_EQ(past.responseOf(QStringLiteral("p1"))->text, QStringLiteral("Gravity"));
    EXPECT_EQ(past.responseOf(QStringLiteral("p1"))->correct, std::nullopt);

    // No index means no selection even when there are questions. An index into an empty list is
    // dropped, since there is no last question to fall back on.
    EXPECT_EQ(ZRResponsesSnapshot::fromPolledQuestions(polled, std::nullopt).selectedIndex, std::nullopt);
    const ZRResponsesSnapshot none = ZRResponsesSnapshot::fromPolledQuestions({}, 3);
    EXPECT_EQ(none.questionCount, 0);
    EXPECT_EQ(none.selectedIndex, std::nullopt);
}

} // namespace
