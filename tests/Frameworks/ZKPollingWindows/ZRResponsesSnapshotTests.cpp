#include "ZRResponsesSnapshot.h"

#include "ZRHotSpotQuestion.h"
#include "ZRJoinInfoSlide.h"
#include "ZRMultipleChoiceQuestion.h"
#include "ZRNumericResponseQuestion.h"
#include "ZRShortAnswerQuestion.h"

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
