/*
 * Checks that made-up responses are ones a participant could really give: within the question's
 * limits, varied, and right some of the time. One helper tests a response against the rules of its
 * question type and reports whether it is correct; the parameterized tests run for each question
 * kind. Seeds are fixed, so the counts are the same on each run with the same generator and a
 * failure can be repeated.
 */
#include "TestQuestions.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZRSimulatedResponder.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

class ZRSimulatedResponderTest : public ::testing::TestWithParam<TestQuestionKind>
{};

// Checks one response against the limits of its question; returns whether it is correct.
bool expectFits(const ZRQuestion& question, const ZRResponse& response)
{
    EXPECT_EQ(response.participantId, QStringLiteral("p1"));
    // The concrete type decides which field of the response is checked: indexes, text, value or
    // points.
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question)) {
        EXPECT_GE(response.answerIndexes.size(), 1);
        // A limit below 1 still allows one answer. For the multiple select question up to 3 are
        // allowed.
        EXPECT_LE(response.answerIndexes.size(), std::max(1, choice->responseLimit()));
        // A set drops repeats, so equal sizes mean that no answer was picked twice.
        const QSet<int> distinct(response.answerIndexes.begin(), response.answerIndexes.end());
        EXPECT_EQ(distinct.size(), response.answerIndexes.size());
        for (const int index : response.answerIndexes) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, choice->answerCount());
        }
    } else if (const auto* text = dynamic_cast<const ZRShortAnswerQuestion*>(&question)) {
        EXPECT_FALSE(response.text.trimmed().isEmpty());
        // Applies to short answers and word clouds alike, as both use the same class.
        EXPECT_FALSE(response.text.contains(u' ')) << "one word: " << response.text.toStdString();
        (void)text;
    } else if (dynamic_cast<const ZRNumericResponseQuestion*>(&question)) {
        EXPECT_TRUE(response.value.has_value());
    } else if (const auto* picture = dynamic_cast<const ZRHotSpotQuestion*>(&question)) {
        EXPECT_EQ(response.points.size(), 1);
        // A point need not hit the correct rectangle, but it must lie on the 800 by 600 picture.
        const QRectF bounds(QPointF(0, 0), picture->image().imageSize);
        for (const auto& point : response.points)
            EXPECT_TRUE(bounds.contains(point)) << point.x() << "," << point.y();
    }
    // Questions without a correct answer count as not correct here; the caller skips the share of
    // correct answers for them.
    return question.hasCorrectAnswer() && question.isCorrect(response);
}

TEST_P(ZRSimulatedResponderTest, AnswersWithinTheQuestionsLimitsAndSometimesCorrectly)
{
    const auto question = makeTestQuestion(GetParam(), QStringLiteral("guid"));
    int correct = 0;
    QSet<QString> distinctTexts;
    constexpr int kTries = 200;
    for (quint32 seed = 0; seed < kTries; ++seed) {
        // A new generator per seed makes each try independent of how many numbers the earlier ones
        // used.
        QRandomGenerator random(seed);
        const auto response = ZRSimulatedResponder::response(*question, QStringLiteral("p1"), random);
        // Ends the test before the empty response would be dereferenced.
        ASSERT_TRUE(response.has_value());
        correct += expectFits(*question, *response) ? 1 : 0;
        distinctTexts.insert(question->responseText(*response));
    }
    if (question->hasCorrectAnswer()) {
        // More than 40 of the 200 tries must be correct, but not all, so that results show a mix
        // of right and wrong answers.
        EXPECT_GT(correct, kTries / 5);
        EXPECT_LT(correct, kTries);
    }
    // Applies to all kinds, including those without a correct answer: a responder that repeats one
    // answer fails here.
    EXPECT_GT(distinctTexts.size(), 1);
}

TEST_P(ZRSimulatedResponderTest, EqualSeedsGiveEqualResponses)
{
    const auto question = makeTestQuestion(GetParam(), QStringLiteral("guid"));
    // Two generators are needed, since a single one would have moved on after the first response.
    QRandomGenerator first(42);
    QRandomGenerator second(42);
    EXPECT_EQ(ZRSimulatedResponder::response(*question, QStringLiteral("p1"), first),
              ZRSimulatedResponder::response(*question, QStringLiteral("p1"), second));
}

// A new question kind must be added to this list by hand to be tested; the last argument names
// each test after its kind, not its position.
INSTANTIATE_TEST_SUITE_P(Kinds, ZRSimulatedResponderTest,
                         ::testing::Values(TestQuestionKind::multipleChoice, TestQuestionKind::multipleSelect,
                                           TestQuestionKind::trueFalse, TestQuestionKind::shortAnswer,
                                           TestQuestionKind::wordCloud, TestQuestionKind::numericResponse,
                                           TestQuestionKind::hotSpot),
                         [](const auto& info) { return std::string(testQuestionKindName(info.param)); });

TEST(ZRSimulatedResponder, MultipleSelectUsesMoreThanOneAnswerAtTimes)
{
    // The general test would also pass if just one answer were ever picked, so this one looks for
    // at least one larger response in 100 seeds.
    const auto question = makeTestQuestion(TestQuestionKind::multipleSelect, QStringLiteral("guid"));
    int several = 0;
    for (quint32 seed = 0; seed < 100; ++seed) {
        QRandomGenerator random(seed);
        several +=
            ZRSimulatedResponder::response(*question, QStringLiteral("p1"), random)->answerIndexes.size() > 1 ? 1 : 0;
    }
    EXPECT_GT(several, 0);
}

TEST(ZRSimulatedResponder, GivesNoResponseWhereThereIsNothingToAnswer)
{
    QRandomGenerator random(1);
    // Two different reasons for no response: a join information slide asks nothing, and a multiple
    // choice question without answers leaves nothing to pick.
    EXPECT_FALSE(ZRSimulatedResponder::response(ZRJoinInfoSlide(), QStringLiteral("p1"), random).has_value());
    EXPECT_FALSE(ZRSimulatedResponder::response(ZRMultipleChoiceQuestion(), QStringLiteral("p1"), random).has_value());
}

} // namespace
