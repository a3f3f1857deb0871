#include "ZRChartValueFormatType.h"
#include "ZRNumberFormatTag.h"
#include "ZRResultsChartType.h"
#include "ZRSlideType.h"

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
    for (const auto& testCase : cases) {
        const QString text = QString::fromUtf16(testCase.text);
        EXPECT_EQ(slideTypeFromText(text), testCase.type) << text.toStdString();
        EXPECT_EQ(textForSlideType(testCase.type), text);
        EXPECT_EQ(static_cast<int>(testCase.type), static_cast<int>(&testCase - cases));
    }
    EXPECT_EQ(slideTypeFromText(QStringLiteral("HOTSPOT")), ZRSlideType::unknown);
    EXPECT_EQ(slideTypeFromText(QString()), ZRSlideType::unknown);
}

TEST(ZREnumerationTests, ResultsChartTypeTextsInCaseOrder)
{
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
    ZRNumberFormatTag tag = ZRNumberFormatTag::percent;
    EXPECT_TRUE(numberFormatTagFromCode(3, tag));
    EXPECT_EQ(tag, ZRNumberFormatTag::count);
    EXPECT_FALSE(numberFormatTagFromCode(4, tag));
    EXPECT_FALSE(numberFormatTagFromCode(-1, tag));
    EXPECT_EQ(tag, ZRNumberFormatTag::count);

    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("COUNT")), ZRChartValueFormatType::count);
    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("PERCENT")), ZRChartValueFormatType::percent);
    EXPECT_EQ(chartValueFormatTypeFromText(QStringLiteral("count")), ZRChartValueFormatType::percent);
    EXPECT_EQ(textForChartValueFormatType(ZRChartValueFormatType::count), QStringLiteral("COUNT"));
}

} // namespace
