/*
 * Pins the texts and numeric codes of the data objects' enumerations in both directions. Most
 * tables list the texts in the order of the enum values, so the row index cast to the enum is the
 * expected value, and inserting or reordering a case breaks the test. The enumerations differ in
 * how they treat unknown input: some fall back to a fixed case, some return nullopt, and the
 * number format reports failure through its return value. Apart from the animation effects, the
 * texts tested for it are case-sensitive.
 */
#include "ZKDataObjects/QMAnimationEffect.h"
#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRChartValueFormatType.h"
#include "ZKDataObjects/ZRNumberFormatTag.h"
#include "ZKDataObjects/ZRNumericScoringMethod.h"
#include "ZKDataObjects/ZRQuestionType.h"
#include "ZKDataObjects/ZRResultsChartType.h"
#include "ZKDataObjects/ZRShowResultsType.h"
#include "ZKDataObjects/ZRSlideType.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(ZREnumerationTests, SlideTypeTextsMatchExactly)
{
    const struct {
        const char16_t* text;
        ZRSlideType type;
    } cases[] = {
        {u"PowerPoint", ZRSlideType::powerPoint},
        {u"Unknown", ZRSlideType::unknown},
        {u"MultiChoiceSlide", ZRSlideType::multiChoiceSlide},
        {u"TrueFalse", ZRSlideType::trueFalse},
        {u"ShortAnswerSlide", ZRSlideType::shortAnswerSlide},
        {u"NumericSlide", ZRSlideType::numericSlide},
        {u"WordCloudSlide", ZRSlideType::wordCloudSlide},
        {u"WordCloudSlideV2", ZRSlideType::wordCloudSlideV2},
        {u"MultiChoiceResultSlide", ZRSlideType::multiChoiceResultSlide},
        {u"HotSpot", ZRSlideType::hotSpot},
        {u"JoinSlide", ZRSlideType::joinSlide},
        {u"VelaParticipantLeaderboardSlide", ZRSlideType::velaParticipantLeaderboardSlide},
        {u"VelaTeamMVPSlide", ZRSlideType::velaTeamMVPSlide},
        {u"VelaTeamLeaderboardSlide", ZRSlideType::velaTeamLeaderboardSlide},
    };
    // Iterates by reference because the row number is worked out below from the address of the
    // element.
    for (const auto& testCase : cases) {
        const QString text = QString::fromUtf16(testCase.text);
        EXPECT_EQ(slideTypeFromText(text), testCase.type) << text.toStdString();
        EXPECT_EQ(textForSlideType(testCase.type), text);
        // The row's distance from the start of the array must equal the enum value: powerPoint is
        // 0, unknown is 1 and velaTeamLeaderboardSlide is 13. The fallback case is therefore not
        // the zero value, so a zeroed slide type would read as powerPoint.
        EXPECT_EQ(static_cast<int>(testCase.type), static_cast<int>(&testCase - cases));
    }
    // The known text is HotSpot; a different case is not recognised and gives unknown, as does a
    // null string.
    EXPECT_EQ(slideTypeFromText(QStringLiteral("HOTSPOT")), ZRSlideType::unknown);
    EXPECT_EQ(slideTypeFromText(QString()), ZRSlideType::unknown);
}

TEST(ZREnumerationTests, ResultsChartTypeTextsInCaseOrder)
{
    // The position is the enum value, from UNKNOWN at 0 to HORIZONTAL at 5. These numbers differ
    // from the codes of ZRResultsChartTypeTag, where vertical is 0 and horizontal is 1, so the two
    // enumerations can't be cast into each other.
    const QStringList texts = {QStringLiteral("UNKNOWN"), QStringLiteral("RESULTS_ONLY"), QStringLiteral("VERTICAL"),
                               QStringLiteral("PIE"),     QStringLiteral("DOUGHNUT"),     QStringLiteral("HORIZONTAL")};
    for (int code = 0; code < texts.size(); ++code) {
        const auto type = static_cast<ZRResultsChartType>(code);
        EXPECT_EQ(textForResultsChartType(type), texts[code]);
        EXPECT_EQ(resultsChartTypeFromText(texts[code]), type);
    }
    EXPECT_EQ(resultsChartTypeFromText(QStringLiteral("vertical")), ZRResultsChartType::unknown);
}

TEST(ZREnumerationTests, NumberFormatCodesAndValueFormatTexts)
{
    // Starts at a value other than the expected one, so that a call which returned true without
    // writing the tag would be noticed.
    ZRNumberFormatTag tag = ZRNumberFormatTag::percent;
    EXPECT_TRUE(numberFormatTagFromCode(3, tag));
    EXPECT_EQ(tag, ZRNumberFormatTag::count);
    // Codes just outside the range on either side are refused, and the tag passed in keeps its
    // earlier value, as the last check of the three shows.
    EXPECT_FALSE(numberFormatTagFromCode(4, tag));
    EXPECT_FALSE(numberFormatTagFromCode(-1, tag));
    EXPECT_EQ(tag, ZRNumberFormatTag::count);

    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("COUNT")), ZRChartValueFormatType::count);
    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("PERCENT")), ZRChartValueFormatType::percent);
    // No unknown case here: a text that isn't recognised, even for its lower case alone, reads as
    // percent.
    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("count")), ZRChartValueFormatType::percent);
    EXPECT_EQ(textForChartValueFormatType(ZRChartValueFormatType::count), QStringLiteral("COUNT"));
}

TEST(ZREnumerationTests, QuestionTypeTextsInCaseOrder)
{
    // Position is the enum value again, from UNKNOWN at 0 to TEAM_RANKING_LEADER at 9.
    const QStringList texts = {QStringLiteral("UNKNOWN"),      QStringLiteral("MULTIPLE_CHOICE"),
                               QStringLiteral("SHORT_ANSWER"), QStringLiteral("NUMERIC_RESPONSE"),
                               QStringLiteral("WORDCLOUD"),    QStringLiteral("HOTSPOT"),
                               QStringLiteral("JOIN_INFO"),    QStringLiteral("PARTICIPANT_LEADER"),
                               QStringLiteral("TEAM_LEADER"),  QStringLiteral("TEAM_RANKING_LEADER")};
    for (int code = 0; code < texts.size(); ++code) {
        const auto type = static_cast<ZRQuestionType>(code);
        EXPECT_EQ(textForQuestionType(type), texts[code]);
        EXPECT_EQ(questionTypeFromText(texts[code]), type);
    }
    // The stored text has no underscore, unlike SHORT_ANSWER, so the likely misspelling must give
    // unknown and not a word cloud.
    EXPECT_EQ(questionTypeFromText(QStringLiteral("WORD_CLOUD")), ZRQuestionType::unknown);
    EXPECT_EQ(questionTypeFromText(QStringLiteral("hotspot")), ZRQuestionType::unknown);
}

TEST(ZREnumerationTests, OptionalEnumerationsGiveNoneForUnknownText)
{
    // For the three enumerations in this test, reading an unrecognised text gives nullopt, which
    // leaves the choice of a default to the caller.
    const QStringList colorTexts = {QStringLiteral("SCHEME"), QStringLiteral("CORRECTINCORRECT"),
                                    QStringLiteral("DEFINED"), QStringLiteral("CORRECTONLY")};
    for (int code = 0; code < colorTexts.size(); ++code) {
        const auto type = static_cast<ZRChartColorType>(code);
        EXPECT_EQ(textForChartColorType(type), colorTexts[code]);
        EXPECT_EQ(chartColorTypeFromText(colorTexts[code]), type);
    }
    // Writing has no such way out: a value beyond the four cases is written as SCHEME, the text of
    // case 0.
    EXPECT_EQ(textForChartColorType(static_cast<ZRChartColorType>(7)), QStringLiteral("SCHEME"));
    EXPECT_EQ(chartColorTypeFromText(QStringLiteral("Defined")), std::nullopt);

    const QStringList showTexts = {QStringLiteral("AFTER_POLLING"), QStringLiteral("DURING_POLLING"),
                                   QStringLiteral("HIDE")};
    for (int code = 0; code < showTexts.size(); ++code) {
        const auto type = static_cast<ZRShowResultsType>(code);
        EXPECT_EQ(textForShowResultsType(type), showTexts[code]);
        EXPECT_EQ(showResultsTypeFromText(showTexts[code]), type);
    }
    EXPECT_EQ(showResultsTypeFromText(QString()), std::nullopt);

    // NONE is a real method with code 2. It must stay distinct from nullopt, which code 3 gives
    // below.
    const QStringList scoringTexts = {QStringLiteral("EXACT_VALUE"), QStringLiteral("RANGE"), QStringLiteral("NONE")};
    for (int code = 0; code < scoringTexts.size(); ++code) {
        const auto method = static_cast<ZRNumericScoringMethod>(code);
        EXPECT_EQ(textForNumericScoringMethod(method), scoringTexts[code]);
        EXPECT_EQ(numericScoringMethodFromText(scoringTexts[code]), method);
        EXPECT_EQ(numericScoringMethodFromCode(code), method);
    }
    EXPECT_EQ(numericScoringMethodFromCode(3), std::nullopt);
    EXPECT_EQ(numericScoringMethodFromText(QStringLiteral("range")), std::nullopt);
}

TEST(ZREnumerationTests, AnimationEffectsReadLeniently)
{
    // Surrounding blanks and letter case are ignored, as " flyin " shows. An unknown or empty text
    // means no animation, so the caller gets an effect in either case.
    const struct {
        const char16_t* text;
        QMAnimationEffect effect;
    } cases[] = {
        {u"None", QMAnimationEffect::none},     {u"Fade", QMAnimationEffect::fade},
        {u"Wipe", QMAnimationEffect::wipe},     {u"FlyIn", QMAnimationEffect::flyIn},
        {u" flyin ", QMAnimationEffect::flyIn}, {u"Spin", QMAnimationEffect::none},
        {u"", QMAnimationEffect::none},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(animationEffectFromText(QString::fromUtf16(testCase.text)), testCase.effect);
    // The texts are tested here by a round trip, so this loop alone would accept other spellings;
    // the table above fixes the ones that must be readable.
    for (int code = 0; code < 4; ++code) {
        const auto effect = static_cast<QMAnimationEffect>(code);
        EXPECT_EQ(animationEffectFromCode(code), effect);
        EXPECT_EQ(animationEffectFromText(textForAnimationEffect(effect)), effect);
    }
    // The first code past the last effect falls back to none, as unknown texts do.
    EXPECT_EQ(animationEffectFromCode(4), QMAnimationEffect::none);
}

} // namespace
