/*
 * Turns results and a question into a chart model and checks the entries' colours and labels, the
 * label colour and the numbers passed on. Colour rules run as a table of cases, each setting the
 * question's chart settings before the model is made. The other tests cover bullets against row
 * names, for a multiple choice question and for a short answer one.
 */
#include "ChartQuestions.h"
#include "ZKCharts/ZRChartColors.h"
#include "ZKCharts/ZRResultsChartModel.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <gtest/gtest.h>

namespace {

// Two scheme colours for three rows are deliberate: the third row has to start again at the first
// colour.
const QList<QColor> scheme = {QColor(1, 2, 3), QColor(4, 5, 6)};
const QList<QColor> defined = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90)};

// One row of the colour table: the settings put on the question, which of its three answers are
// correct, and the colour expected for each entry.
struct ColorCase {
    const char* name;
    ZRChartColorType type;
    bool force;
    QList<bool> correct;
    QList<QColor> expected;
};

class ColorTypeTest : public ::testing::TestWithParam<ColorCase>
{};

TEST_P(ColorTypeTest, EntriesTakeTheColoursOfTheColourType)
{
    const auto question = multipleChoiceQuestion(GetParam().correct);
    question->chartSettings().setChartColorType(GetParam().type);
    question->chartSettings().setForceDefinedColors(GetParam().force);
    question->chartSettings().setDefinedColors(defined);
    const ZRChartModel model =
        ZRResultsChartModel::make(resultsFor(*question, {1, 2, 3}), *question, {scheme, Qt::black}, false, false, 0);
    ASSERT_EQ(model.entries.size(), 3);
    for (qsizetype index = 0; index < 3; ++index)
        EXPECT_EQ(model.entries.at(index).color, GetParam().expected.at(index)) << index;
}

const QColor correct = ZRChartColors::correctColor();
const QColor incorrect = ZRChartColors::incorrectColor();
const QColor neutral = ZRChartColors::neutralColor();

// Each case shows one rule. With correctOnly the wrong answers turn neutral instead of taking the
// incorrect colour. Forcing the defined colours overrides the colour type. With correctIncorrect
// and no correct answer, the scheme is used, as otherwise all rows would look wrong.
INSTANTIATE_TEST_SUITE_P(
    ColourTypes, ColorTypeTest,
    ::testing::Values(
        ColorCase{"scheme", ZRChartColorType::scheme, false, {false, true, false}, {scheme[0], scheme[1], scheme[0]}},
        ColorCase{"correctIncorrect",
                  ZRChartColorType::correctIncorrect,
                  false,
                  {false, true, false},
                  {incorrect, correct, incorrect}},
        ColorCase{
            "defined", ZRChartColorType::defined, false, {false, true, false}, {defined[0], defined[1], defined[2]}},
        ColorCase{
            "correctOnly", ZRChartColorType::correctOnly, false, {true, false, true}, {correct, neutral, correct}},
        ColorCase{"forcedDefined",
                  ZRChartColorType::correctOnly,
                  true,
                  {true, false, true},
                  {defined[0], defined[1], defined[2]}},
        ColorCase{"correctIncorrectWithoutACorrectAnswer",
                  ZRChartColorType::correctIncorrect,
                  false,
                  {false, false, false},
                  {scheme[0], scheme[1], scheme[0]}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZRResultsChartModelTests, LabelsAreBulletsOrRowNamesWithTheRightLabelColour)
{
    const auto question = multipleChoiceQuestion({false, true});
    // This style gives the letters A and B, which replace the row names only because the first
    // call below asks for bullets.
    question->setBulletStyle(2);
    const ZRResults results = resultsFor(*question, {4, 6});
    const ZRChartModel withBullets = ZRResultsChartModel::make(results, *question, {scheme, Qt::gray}, true, true, 9);
    EXPECT_EQ(withBullets.entries.at(0).label, QStringLiteral("A"));
    EXPECT_EQ(withBullets.entries.at(1).label, QStringLiteral("B"));
    EXPECT_EQ(withBullets.labelColor, QColor(Qt::gray));
    EXPECT_TRUE(withBullets.valuesAsCount);
    // The maximum is the 9 passed in, although the second row has 6 responses; the total of 10
    // comes from the results, 4 + 6.
    EXPECT_EQ(withBullets.maxValue, 9);
    EXPECT_EQ(withBullets.totalResponses, 10);
    EXPECT_TRUE(withBullets.entries.at(1).correct);

    // The same results are used again with changed settings. With the defined colour type the
    // label colour comes from the question's settings, and the grey passed in must be ignored.
    question->chartSettings().setChartColorType(ZRChartColorType::defined);
    question->chartSettings().setDefinedLabelColor(QColor(200, 0, 100));
    const ZRChartModel withNames = ZRResultsChartModel::make(results, *question, {scheme, Qt::gray}, false, false, 0);
    EXPECT_EQ(withNames.entries.at(0).label, QStringLiteral("Answer 1"));
    EXPECT_EQ(withNames.labelColor, QColor(200, 0, 100));
}

TEST(ZRResultsChartModelTests, OtherQuestionsKeepTheRowNamesEvenWithBullets)
{
    ZRShortAnswerQuestion question;
    const ZRResults results({ZRResult(QStringLiteral("1"), 5, false), ZRResult(QStringLiteral("2"), 2, false)}, 7);
    // Bullets are asked for, yet a short answer question keeps its row names. The colours are left
    // empty as well, and both entries must still be made.
    const ZRChartModel model = ZRResultsChartModel::make(results, question, {}, true, false, 0);
    ASSERT_EQ(model.entries.size(), 2);
    EXPECT_EQ(model.entries.at(1).label, QStringLiteral("2"));
    EXPECT_EQ(model.entries.at(1).count, 2);
}

} // namespace
