/*
 * Checks question objects from construction to scoring, with shared state limited to one
 * process-wide defaults object that a question reads when it is made. The scoring tests mark what
 * is correct on a question, fill a response with the field that kind of question reads (answer
 * indexes, text, a value or points) and compare the verdict. The tally tests go a step further:
 * responses are added, counted into results, and those results are handed to the question for its
 * chart. Case tables carry the edge inputs, and their loops change one setting on a question
 * before asking it again.
 */
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <gtest/gtest.h>

namespace {

// Supplies fixed settings that can be told apart from the ones a question gets without installed
// defaults. For example, hidden results and a running countdown differ from the afterPolling and
// no-countdown values expected once the shared object is cleared.
class FixedQuestionDefaults : public ZRQuestionDefaults
{
public:
    bool showResultsValue() const override { return false; }
    ZRShowResultsType showResults() const override { return ZRShowResultsType::hide; }
    bool showCountdownTimer() const override { return true; }
    int countdownTime() const override { return 45; }
    ZRChartValueFormatType chartValueFormat() const override { return ZRChartValueFormatType::count; }
    bool showCorrectAnswerIndicators() const override { return true; }
    bool useBulletsOnChart() const override { return true; }
    ZRChartColorType chartColorType() const override { return ZRChartColorType::defined; }
    QList<QColor> definedColors() const override { return {QColor(1, 2, 3), QColor(4, 5, 6)}; }
    // The second member is nullopt, so this entry carries a single colour.
    QList<ZRGradientColor> definedGradientColors() const override { return {{QColor(1, 2, 3), std::nullopt}}; }
    QList<QColor> definedWordCloudColors() const override { return {QColor(80, 95, 181)}; }
    QColor definedLabelColor() const override { return QColor(200, 0, 0); }
    bool forceDefinedColors() const override { return true; }
};

class ZRQuestionTest : public testing::Test
{
protected:
    // The shared defaults outlive a test, so they are cleared here. GoogleTest also runs this
    // after an ASSERT has left the test early, which keeps the fixed values from reaching the next
    // test.
    void TearDown() override { ZRQuestionDefaults::setSharedDefaults(nullptr); }
};

TEST_F(ZRQuestionTest, NewQuestionTakesTheInstalledDefaults)
{
    // The defaults have to be installed before the question is constructed, because that is when
    // it picks them up.
    ZRQuestionDefaults::setSharedDefaults(std::make_shared<FixedQuestionDefaults>());
    const ZRMultipleChoiceQuestion question;

    EXPECT_EQ(question.showResults(), ZRShowResultsType::hide);
    EXPECT_FALSE(question.showsResults());
    EXPECT_TRUE(question.hasCountdownTimer());
    EXPECT_EQ(question.countdownTime(), 45);
    EXPECT_EQ(question.chartValueFormat(), ZRChartValueFormatType::count);
    // FixedQuestionDefaults has no override for a number format. The count tag expected here goes
    // with the count value format checked just above.
    EXPECT_EQ(question.chartNumberFormat(), ZRNumberFormatTag::count);
    EXPECT_TRUE(question.showsCorrectAnswerIndicators());
    EXPECT_TRUE(question.useBulletsOnChart());
    EXPECT_EQ(question.chartSettings().chartColorType(), ZRChartColorType::defined);
    // Components are joined by commas and colours by semicolons, in list order, so QColor(1, 2, 3)
    // and QColor(4, 5, 6) read as one string.
    EXPECT_EQ(question.chartSettings().definedColorsText(), QStringLiteral("1,2,3;4,5,6"));
    EXPECT_EQ(question.chartSettings().definedGradientColors().size(), 1);
    EXPECT_EQ(question.chartSettings().definedWordCloudColors().first(), QColor(80, 95, 181));
    EXPECT_EQ(question.chartSettings().definedLabelColor(), QColor(200, 0, 0));
    EXPECT_TRUE(question.chartSettings().forceDefinedColors());

    // Null brings back the built-in settings for questions made from here on.
    ZRQuestionDefaults::setSharedDefaults(nullptr);
    const ZRShortAnswerQuestion later;
    EXPECT_EQ(later.showResults(), ZRShowResultsType::afterPolling);
    EXPECT_FALSE(later.hasCountdownTimer());
    EXPECT_NE(later.guid(), question.guid());
    // A hyphenated UUID has 32 hex digits and 4 hyphens, which makes 36 characters.
    EXPECT_EQ(later.guid().size(), 36);
}

TEST_F(ZRQuestionTest, EveryTypeMakesItsKindWithItsSlideType)
{
    const struct {
        ZRQuestionType type;
        ZRSlideType slideType;
    } cases[] = {
        {ZRQuestionType::multipleChoice, ZRSlideType::multiChoiceSlide},
        {ZRQuestionType::shortAnswer, ZRSlideType::shortAnswerSlide},
        {ZRQuestionType::wordCloud, ZRSlideType::wordCloudSlideV2},
        {ZRQuestionType::numericResponse, ZRSlideType::numericSlide},
        {ZRQuestionType::hotSpot, ZRSlideType::hotSpot},
        {ZRQuestionType::joinInfo, ZRSlideType::joinSlide},
        {ZRQuestionType::participantLeader, ZRSlideType::velaParticipantLeaderboardSlide},
        {ZRQuestionType::teamLeader, ZRSlideType::velaTeamMVPSlide},
        {ZRQuestionType::teamRankingLeader, ZRSlideType::velaTeamLeaderboardSlide},
    };
    for (const auto& c : cases) {
        const auto question = ZRQuestion::makeQuestion(c.type);
        // The lines below dereference the pointer, so a missing question has to stop the test
        // here.
        ASSERT_TRUE(question);
        EXPECT_EQ(question->questionType(), c.type);
        EXPECT_EQ(question->slideType(), c.slideType);
    }
    // An unknown type yields a null pointer instead of a fallback question, so callers of
    // makeQuestion must be ready for null.
    EXPECT_EQ(ZRQuestion::makeQuestion(ZRQuestionType::unknown), nullptr);

    // Word clouds have their own question type but share the short-answer class. The cast proves
    // the class and isWordCloud() tells the two apart.
    const auto wordCloud =
        std::dynamic_pointer_cast<ZRShortAnswerQuestion>(ZRQuestion::makeQuestion(ZRQuestionType::wordCloud));
    ASSERT_TRUE(wordCloud);
    EXPECT_TRUE(wordCloud->isWordCloud());

    ZRMultipleChoiceQuestion trueFalse;
    // True/false is a flag on a multiple-choice question and has no row of its own in the table
    // above. Setting the flag is enough to change the slide type.
    trueFalse.setIsTrueFalse(true);
    EXPECT_EQ(trueFalse.slideType(), ZRSlideType::trueFalse);
}

TEST_F(ZRQuestionTest, LeaderAndJoinOptionsFollowTheSlide)
{
    ZRJoinInfoSlide join;
    join.setQRCode(false);
    join.setClickerChannel(true);
    // The one false among the three options comes from setQRCode(false).
    EXPECT_EQ(join.joinInfoOptions(), ZRJoinInfoOptions(true, false, true));

    // The leader setters are reached through the base class, so a join slide can carry leader
    // options as well.
    ZRQuestion& slide = join;
    slide.setItemsToDisplay(8);
    slide.setAnimationEffect(QMAnimationEffect::fade);
    EXPECT_EQ(slide.leaderOptions(), ZRLeaderOptions(8, QStringLiteral("Fade")));
    // The options are written to their text form, parsed back, and the animation text is mapped to
    // the enum again. Fade has to survive the whole trip.
    EXPECT_EQ(animationEffectFromText(ZRLeaderOptions(slide.leaderOptions().powerPointString()).animation()),
              QMAnimationEffect::fade);
}

TEST_F(ZRQuestionTest, MultipleSelectLimitFollowsTheAnswers)
{
    ZRMultipleChoiceQuestion question;
    // With multiple responses on, the limit tracks the number of answers, so the four answers
    // added below raise it to 4.
    question.setMultipleResponses(true);
    for (int i = 0; i < 4; ++i)
        question.addAnswer(ZRAnswer(QStringLiteral("Answer %1").arg(i)));
    EXPECT_EQ(question.responseLimit(), 4);
    question.removeAnswer(3);
    // Index 7 is past the end and the call changes nothing: four answers less the one at index 3
    // leaves three.
    question.removeAnswer(7);
    EXPECT_EQ(question.answerCount(), 3);
    EXPECT_EQ(question.responseLimit(), 3);
    // Two removals take the answers from three to one, yet the limit stops at 2. A
    // multiple-response question keeps room for at least two choices.
    question.removeAnswer(0);
    question.removeAnswer(0);
    EXPECT_EQ(question.responseLimit(), 2);
    question.setMultipleResponses(false);
    EXPECT_EQ(question.responseLimit(), 1);
    // With multiple responses off the limit stays at 1, however the answer list changes.
    question.addAnswer(ZRAnswer(QStringLiteral("x")));
    EXPECT_EQ(question.responseLimit(), 1);

    EXPECT_EQ(question.answer(5), nullptr);
    question.setCorrect(true, 1);
    question.setPoints(2.5, 1);
    EXPECT_TRUE(question.answer(1)->correct);
    EXPECT_EQ(question.points(1), 2.5);
    // An answer without points and an index past the end both give nullopt, so points() alone
    // cannot tell the two apart.
    EXPECT_EQ(question.points(0), std::nullopt);
    EXPECT_EQ(question.points(9), std::nullopt);
    // Passing nullopt takes the points away again, which is different from setting them to zero.
    question.setPoints(std::nullopt, 1);
    EXPECT_EQ(question.points(1), std::nullopt);
}

TEST_F(ZRQuestionTest, BulletsByStyle)
{
    // Style 0 numbers from 1, style 1 numbers from 0, and styles 2 and 3 use upper and lower case
    // letters. After Z the letters double up, so index 26 is AA and 27 is ab in lower case. An
    // unlisted style such as 7 falls back to numbering from 1, and a negative index gives empty
    // text.
    const struct {
        int index;
        int style;
        const char16_t* bullet;
    } cases[] = {
        {0, 0, u"1"},  {9, 0, u"10"},  {0, 1, u"0"},   {9, 1, u"9"}, {0, 2, u"A"}, {2, 2, u"C"},
        {25, 2, u"Z"}, {26, 2, u"AA"}, {27, 3, u"ab"}, {1, 3, u"b"}, {1, 7, u"2"}, {-1, 2, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZRMultipleChoiceQuestion::bullet(c.index, c.style), QString::fromUtf16(c.bullet))
            << c.index << " " << c.style;
}

TEST_F(ZRQuestionTest, MultipleChoiceCorrectResponses)
{
    ZRMultipleChoiceQuestion question;
    for (const char16_t* text : {u"A", u"B", u"C", u"D"})
        question.addAnswer(ZRAnswer(QString::fromUtf16(text)));
    // Answers 1 and 2, B and C, are the correct ones for the cases below.
    question.setCorrect(true, 1);
    question.setCorrect(true, 2);

    // Without requireAll a response needs at least one choice and no wrong one, so {1} passes and
    // {1, 3} fails. With requireAll the chosen set must equal the correct set in whatever order,
    // so {2, 1} passes. {1, 1} fails although it has two entries, because it covers just one of
    // the two correct answers; comparing sizes would not be enough.
    const struct {
        QList<int> chosen;
        bool requireAll;
        bool correct;
    } cases[] = {
        {{1}, false, true},   {{0}, false, false}, {{1, 2}, false, true}, {{1, 3}, false, false}, {{1}, true, false},
        {{2, 1}, true, true}, {{}, false, false},  {{7}, false, false},   {{1, 1}, true, false},
    };
    for (const auto& c : cases) {
        question.setRequireAllCorrect(c.requireAll);
        ZRResponse response;
        response.answerIndexes = c.chosen;
        EXPECT_EQ(question.isCorrect(response), c.correct) << c.chosen.size() << " " << c.requireAll;
    }

    ZRResponse response;
    // Index 9 has no answer and is left out of the text. Indexes 0 and 2 become 1 and 3 because
    // style 0 numbers from 1.
    response.answerIndexes = {0, 2, 9};
    question.setBulletStyle(0);
    EXPECT_EQ(question.responseText(response), QStringLiteral("1, 3"));
}

TEST_F(ZRQuestionTest, MultipleChoiceResultsFollowTheAnswers)
{
    ZRMultipleChoiceQuestion question;
    question.addAnswer(ZRAnswer(QStringLiteral("Yes")));
    question.addAnswer(ZRAnswer(QStringLiteral("No")));
    EXPECT_FALSE(question.hasCorrectAnswer());
    // Before a response arrives there is already a zero row for each answer, so a chart can show
    // the choices with a total of 0.
    EXPECT_EQ(question.initialResults(),
              ZRResults({ZRResult(QStringLiteral("Yes"), 0, false), ZRResult(QStringLiteral("No"), 0, false)}, 0));
    EXPECT_EQ(question.chartResults().rowCount(), 2);

    for (int i = 0; i < 3; ++i) {
        ZRResponse response;
        response.participantId = QString::number(i);
        // Participants 0 and 1 choose Yes and participant 2 chooses No, which gives the counts 2
        // and 1 checked below.
        response.answerIndexes = {i == 2 ? 1 : 0};
        question.addResponse(response);
    }
    // Counting and storing are separate steps: resultsFromResponses() returns the tally, and
    // setResults() stores it and marks the chart as out of date.
    question.setResults(question.resultsFromResponses());
    EXPECT_TRUE(question.needsChartRefresh());
    // The answer is marked correct after the results were stored, yet the No row below is correct.
    // Chart results therefore have to take that flag from the current answers and not from the
    // stored rows.
    question.setCorrect(true, 1);
    EXPECT_EQ(question.chartResults(),
              ZRResults({ZRResult(QStringLiteral("Yes"), 2, false), ZRResult(QStringLiteral("No"), 1, true)}, 3));
    EXPECT_EQ(question.correctResponseCount(), 1);
    // The refresh mark stays until the chart reports that it has been redrawn.
    question.chartDidRefresh();
    EXPECT_FALSE(question.needsChartRefresh());
}

TEST_F(ZRQuestionTest, ShortAnswerMatchesKeywords)
{
    ZRShortAnswerQuestion question;
    // The second keyword has spaces around it and still has to match the bare text, so keywords
    // are trimmed before comparing.
    question.setKeywords({QStringLiteral("Paris"), QStringLiteral(" Île-de-France ")});
    // The trimmed response must equal a whole keyword, so "Paris, France" does not match Paris.
    // Letter case is ignored unless caseSensitive is set, and empty text is not correct.
    const struct {
        const char16_t* text;
        bool caseSensitive;
        bool correct;
    } cases[] = {
        {u"Paris", false, true},        {u"  paris ", false, true},       {u"paris", true, false},
        {u"Île-de-France", true, true}, {u"Paris, France", false, false}, {u"", false, false},
    };
    for (const auto& c : cases) {
        question.setCaseSensitive(c.caseSensitive);
        ZRResponse response;
        response.text = QString::fromUtf16(c.text);
        EXPECT_EQ(question.isCorrect(response), c.correct) << response.text.toStdString();
    }
    question.setKeywords({});
    EXPECT_FALSE(question.hasCorrectAnswer());
}

TEST_F(ZRQuestionTest, ShortAnswerHasACorrectAnswerOnlyWithAKeywordThatIsNotBlank)
{
    // Blank keywords, whether null, spaces or a tab, do not make a question scorable. One keyword
    // with real text is enough, even beside a blank one.
    const struct {
        QStringList keywords;
        bool hasCorrectAnswer;
    } cases[] = {
        {{}, false},
        {{QString()}, false},
        {{QStringLiteral("  "), QStringLiteral("\t")}, false},
        {{QStringLiteral("Paris")}, true},
        {{QString(), QStringLiteral(" Paris ")}, true},
    };
    for (const auto& c : cases) {
        ZRShortAnswerQuestion question;
        question.setKeywords(c.keywords);
        EXPECT_EQ(question.hasCorrectAnswer(), c.hasCorrectAnswer) << c.keywords.join(u'|').toStdString();
    }
}

TEST_F(ZRQuestionTest, ShortAnswerTallyFoldsCaseAndSortsByCount)
{
    ZRShortAnswerQuestion question;
    question.setKeywords({QStringLiteral("blue")});
    // Ignoring case and outer spaces, these are three of blue, two of red, one of green and one
    // blank.
    const char16_t* texts[] = {u"Red", u"blue", u"BLUE ", u"red", u"Blue", u"green", u"  "};
    int id = 0;
    for (const char16_t* text : texts) {
        ZRResponse response;
        response.participantId = QString::number(id++);
        response.text = QString::fromUtf16(text);
        question.addResponse(response);
    }
    const ZRResults results = question.resultsFromResponses();
    ASSERT_EQ(results.rowCount(), 3);
    // The blank response gets no row but still counts in the total, so the rows add up to 6 while
    // the total is 7.
    EXPECT_EQ(results.totalResponses(), 7);
    EXPECT_EQ(results.results()[0].count, 3);
    EXPECT_TRUE(results.results()[0].correct);
    EXPECT_EQ(results.results()[1].count, 2);
    EXPECT_EQ(results.results()[2], ZRResult(QStringLiteral("green"), 1, false));
}

TEST_F(ZRQuestionTest, NumericResponseScoring)
{
    ZRNumericResponseQuestion question;
    // The exact value and the range are stored side by side, and the scoring method decides which
    // of them is used. 2.5 lies outside 10 to 20, so the two cannot be mistaken for each other.
    question.setCorrectValue(2.5);
    question.setMinValue(10);
    question.setMaxValue(20);
    const struct {
        // A missing method and the method none both mean that nothing is scored, and the question
        // then reports no correct answer even though its values are set.
        std::optional<ZRNumericScoringMethod> method;
        // Both ends of the range belong to it: 10 and 20 are correct, 20.01 is not.
        double value;
        bool correct;
    } cases[] = {
        {ZRNumericScoringMethod::exactValue, 2.5, true},
        {ZRNumericScoringMethod::exactValue, 2.4, false},
        {ZRNumericScoringMethod::range, 10, true},
        {ZRNumericScoringMethod::range, 20, true},
        {ZRNumericScoringMethod::range, 20.01, false},
        {ZRNumericScoringMethod::none, 2.5, false},
        {std::nullopt, 2.5, false},
    };
    for (const auto& c : cases) {
        question.setScoringMethod(c.method);
        ZRResponse response;
        response.value = c.value;
        EXPECT_EQ(question.isCorrect(response), c.correct) << c.value;
        EXPECT_EQ(question.hasCorrectAnswer(),
                  c.method == ZRNumericScoringMethod::exactValue || c.method == ZRNumericScoringMethod::range);
    }
    EXPECT_FALSE(question.isCorrect(ZRResponse()));
}

TEST_F(ZRQuestionTest, HotSpotRectangleReadsAtTheDisplaySize)
{
    // The rectangle is given together with the size it was measured at, here 1000 by 500.
    ZRHotSpotRectangleShape shape(QRectF(100, 50, 200, 100), QSizeF(1000, 500));
    EXPECT_EQ(shape.rect(), QRectF(100, 50, 200, 100));
    // Halving the display size halves what rect() returns, from (100, 50, 200, 100) to (50, 25,
    // 100, 50), while imageRect() keeps the stored rectangle.
    shape.setDisplaySize(QSizeF(500, 250));
    EXPECT_EQ(shape.rect(), QRectF(50, 25, 100, 50));
    EXPECT_EQ(shape.imageRect(), QRectF(100, 50, 200, 100));
    shape.setRect(std::nullopt);
    EXPECT_EQ(shape.rect(), std::nullopt);

    ZRHotSpotQuestion question;
    EXPECT_FALSE(question.hasCorrectAnswer());
    // groups() gives access to the question's own list, so appending through it is what makes the
    // question scorable.
    question.groups().append(
        ZRHotSpotGroup{2, {ZRHotSpotRectangleShape(QRectF(100, 50, 200, 100), QSizeF(1000, 500))}});
    EXPECT_TRUE(question.hasCorrectAnswer());
    ZRResponse inside;
    // One point inside is enough. The rectangle spans x 100 to 300 and y 50 to 150, so (5, 5)
    // misses and (150, 60) hits.
    inside.points = {QPointF(5, 5), QPointF(150, 60)};
    ZRResponse outside;
    // x is 99, one unit left of the rectangle's edge at 100.
    outside.points = {QPointF(99, 60)};
    EXPECT_TRUE(question.isCorrect(inside));
    EXPECT_FALSE(question.isCorrect(outside));
    EXPECT_EQ(question.responseText(inside), QStringLiteral("(5, 5), (150, 60)"));
}

} // namespace
