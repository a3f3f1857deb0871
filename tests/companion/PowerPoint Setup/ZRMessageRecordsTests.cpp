/*
 * Checks how each kind of message from the add-in is turned into a typed record. Most tests join a
 * list of fields with the real separator, pass the result to the record's fromFields and compare
 * it with an expected record; slide data uses a callback per case, because it has many fields and
 * also depends on two settings. The tables fix the fallbacks for short, empty or malformed input,
 * which give defaults or skipped entries instead of a failure. Presentation info is read from JSON
 * and is the exception, since some bad values make it refuse the whole text.
 */
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRCompanionConstants.h"
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"
#include "PowerPoint Setup/ZRPowerPointThemeColors.h"
#include "PowerPoint Setup/ZRPresentationInfoWrapper.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "PowerPoint Setup/ZRSlideInfo.h"
#include "PowerPoint Setup/ZRWebAddInBetaSlideData.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKSettings/ZRSettingsController.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The same identifier as sent, with 32 hexadecimal digits, and in the 8-4-4-4-12 grouping that
// most records store. Cases expecting kGuid itself show the places where a record keeps the text
// as it came.
const QString kGuid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kHyphenatedGuid = QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF");

// Goes through the real separator and parser, so a field that contained the field separator itself
// would arrive as two. Nested separators such as |*^*| are different text and survive the trip.
ZRMessageFields fieldsOf(const QStringList& fields)
{
    return ZRMessageFields(fields.join(ZRMessageFields::kFieldSeparator));
}

// One row for the records that can be compared as a whole. Record needs an equality operator, and
// the name must suit a GoogleTest test name.
template <typename Record>
struct RecordCase {
    const char* name;
    QStringList fields;
    Record expected;

    friend void PrintTo(const RecordCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Passed to the suites as their name generator, so a failing row shows up by name instead of by
// index.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

using SlideInfoCase = RecordCase<ZRSlideInfo>;
class SlideInfoTests : public ::testing::TestWithParam<SlideInfoCase>
{};

TEST_P(SlideInfoTests, BuildsFromFields)
{
    EXPECT_EQ(ZRSlideInfo::fromFields(fieldsOf(GetParam().fields)), GetParam().expected);
}

// Expected members follow the order of the fields, with the identifier hyphenated only when it has
// the full form: "abc" stays "abc". The slide type is matched by exact case, so "HOTSPOT" is
// unknown. A results index of "+7" reads as 7, while "1.5" or a missing field gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlideInfoTests,
    ::testing::Values(
        SlideInfoCase{"hotSpot",
                      {QStringLiteral("ZRSlideActionOpenPolling"), QStringLiteral("3"), kGuid,
                       QStringLiteral("HotSpot"), QStringLiteral("2")},
                      {QStringLiteral("ZRSlideActionOpenPolling"), QStringLiteral("3"), kHyphenatedGuid,
                       ZRSlideType::hotSpot, 2, false}},
        SlideInfoCase{"typeInOtherCase",
                      {QString(), QStringLiteral("1"), kGuid, QStringLiteral("HOTSPOT"), QStringLiteral("0")},
                      {QString(), QStringLiteral("1"), kHyphenatedGuid, ZRSlideType::unknown, 0, false}},
        SlideInfoCase{"signedResultsIndex",
                      {QString(), QString(), QStringLiteral("abc"), QStringLiteral("JoinSlide"), QStringLiteral("+7")},
                      {QString(), QString(), QStringLiteral("abc"), ZRSlideType::joinSlide, 7, false}},
        SlideInfoCase{"resultsIndexNoInteger",
                      {QString(), QString(), QString(), QStringLiteral("PowerPoint"), QStringLiteral("1.5")},
                      {QString(), QString(), QString(), ZRSlideType::powerPoint, 0, false}},
        SlideInfoCase{"tooFewFields",
                      {QStringLiteral("a")},
                      {QStringLiteral("a"), QString(), QString(), ZRSlideType::unknown, 0, false}}),
    caseName<SlideInfoCase>);

// A slide-data message of 22 fields with the given fields replaced (or appended).
QStringList slideDataFields(const QList<std::pair<int, QString>>& changes, qsizetype count = 22)
{
    // The position in this list is the field index used by the cases below: 6 is the chart code, 7
    // the number format, 8 the label format, 10 the countdown, 11 caiCount, 20 the horizontal
    // chart data and 21 either a shape position or leader options.
    QStringList fields = {QStringLiteral("MultiChoiceSlide"),
                          kGuid,
                          QStringLiteral("Q%3F"),
                          QStringLiteral("A%0DB"),
                          QStringLiteral("%3Cxml%2F%3E"),
                          QStringLiteral("%7B%7D"),
                          QStringLiteral("3"),
                          QStringLiteral("1"),
                          QStringLiteral("1"),
                          QStringLiteral("True"),
                          QStringLiteral("30"),
                          QStringLiteral("2"),
                          QStringLiteral("False"),
                          QStringLiteral("false"),
                          QStringLiteral("TRUE"),
                          QString(),
                          QStringLiteral("true"),
                          QStringLiteral("1"),
                          QStringLiteral("SCHEME"),
                          QStringLiteral("255,0,0"),
                          QString(),
                          QString()};
    // Padding must come before the changes: setting index 22 or 23 needs a count of at least 23 or
    // 24, or the write would be out of range. A count below 22 does not shorten the message.
    while (fields.size() < count)
        fields.append(QString());
    for (const auto& [index, text] : changes)
        fields[index] = text;
    return fields;
}

// A row with a callback instead of an expected record, so each case checks just the members its
// changed fields affect. The two settings are inputs too, because some format codes are resolved
// through them.
struct SlideDataCase {
    const char* name;
    QStringList fields;
    ZRChartValueFormatType valueFormatSetting;
    bool bulletsSetting;
    std::function<void(const ZRSlideData&)> expect;

    friend void PrintTo(const SlideDataCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class SlideDataTests : public ::testing::TestWithParam<SlideDataCase>
{
protected:
    // Points the settings at a file in the temporary folder before a test changes them. The folder
    // and the notification centre are declared ahead of the settings, so they are built first and
    // destroyed after them.
    SlideDataTests() { m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json"))); }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
};

TEST_P(SlideDataTests, BuildsFromFields)
{
    // Both settings must be in place before fromFields runs, because it consults them while
    // building the record.
    m_settings.softwareSettings().setChartValueFormat(GetParam().valueFormatSetting);
    m_settings.softwareSettings().setUseBulletsOnChart(GetParam().bulletsSetting);
    GetParam().expect(ZRSlideData::fromFields(fieldsOf(GetParam().fields), m_settings.softwareSettings()));
}

constexpr auto kPercent = ZRChartValueFormatType::percent;
constexpr auto kCount = ZRChartValueFormatType::count;

// The first case sends the unchanged base message and checks the members one by one. The others
// change one or a few fields of it, so a failure points at the rule for those fields.
INSTANTIATE_TEST_SUITE_P(Cases, SlideDataTests,
    ::testing::Values(
        SlideDataCase{"everyField", slideDataFields({}), kPercent, false, [](const ZRSlideData& data) {
            EXPECT_EQ(data.slideType, QStringLiteral("MultiChoiceSlide"));
            EXPECT_EQ(data.guid, kHyphenatedGuid);
            EXPECT_EQ(data.questionText, QStringLiteral("Q?"));
            // %0D decodes to a carriage return, which has to arrive as a line feed.
            EXPECT_EQ(data.answerText, QStringLiteral("A\nB"));
            EXPECT_EQ(data.questionXML, QStringLiteral("<xml/>"));
            EXPECT_EQ(data.optionsJson, QStringLiteral("{}"));
            // Chart code 3 is pie. The cases below add 9 for resultsOnly and -1 for unknown, while
            // 6 and text that is no integer both fall back to vertical.
            EXPECT_EQ(data.chartType, ZRResultsChartTypeTag::pie);
            // Codes 1 and 3 name a format directly, percentOneDecimal and count. Codes 4 and -1
            // take it from the user's setting: 4 with the count setting gives count, and -1 with
            // the percent setting gives percent.
            EXPECT_EQ(data.chartNumberFormat, ZRNumberFormatTag::percentOneDecimal);
            // Code 1 gives bullets even though the setting is off here, and code 0 gives text even
            // with the setting on. Only code 2 follows the setting in these cases.
            EXPECT_EQ(data.chartLabelFormat, ZRLabelFormatTag::bullet);
            EXPECT_TRUE(data.liveCharting);
            EXPECT_EQ(data.countdownTime, 30);
            EXPECT_EQ(data.caiCount, 2);
            EXPECT_FALSE(data.pictureSlide);
            EXPECT_FALSE(data.readOnly);
            EXPECT_TRUE(data.hasResponseCounter);
            EXPECT_FALSE(data.hasPrompt);
            EXPECT_TRUE(data.hasStats);
            EXPECT_FALSE(data.hasCountdownSound) << "the digit 1 is no Boolean";
            EXPECT_EQ(data.chartColorType, QStringLiteral("SCHEME"));
            EXPECT_EQ(data.rgbColors, QStringLiteral("255,0,0"));
            // Fields 20 and 21 are empty and the message ends there, so the optional parts stay
            // unset instead of being filled with zeros.
            EXPECT_FALSE(data.horizontalChartData);
            EXPECT_FALSE(data.answerShapePosition);
            EXPECT_FALSE(data.leaderOptions);
            EXPECT_FALSE(data.joinInfoOptions);
        }},
        SlideDataCase{"chartCode9", slideDataFields({{6, QStringLiteral("9")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartType, ZRResultsChartTypeTag::resultsOnly); }},
        SlideDataCase{"chartCodeMinus1", slideDataFields({{6, QStringLiteral("-1")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartType, ZRResultsChartTypeTag::unknown); }},
        SlideDataCase{"chartCode6", slideDataFields({{6, QStringLiteral("6")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartType, ZRResultsChartTypeTag::vertical); }},
        SlideDataCase{"chartCodeNoInteger", slideDataFields({{6, QStringLiteral("pie")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartType, ZRResultsChartTypeTag::vertical); }},
        SlideDataCase{"numberFormat3", slideDataFields({{7, QStringLiteral("3")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartNumberFormat, ZRNumberFormatTag::count); }},
        SlideDataCase{"numberFormat4WithCountSetting", slideDataFields({{7, QStringLiteral("4")}}), kCount, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartNumberFormat, ZRNumberFormatTag::count); }},
        SlideDataCase{"numberFormatMinus1WithPercentSetting", slideDataFields({{7, QStringLiteral("-1")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartNumberFormat, ZRNumberFormatTag::percent); }},
        SlideDataCase{"labelFormat2WithBullets", slideDataFields({{8, QStringLiteral("2")}}), kPercent, true,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartLabelFormat, ZRLabelFormatTag::bullet); }},
        SlideDataCase{"labelFormat2WithoutBullets", slideDataFields({{8, QStringLiteral("2")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartLabelFormat, ZRLabelFormatTag::text); }},
        SlideDataCase{"labelFormat0WithBullets", slideDataFields({{8, QStringLiteral("0")}}), kPercent, true,
            [](const ZRSlideData& data) { EXPECT_EQ(data.chartLabelFormat, ZRLabelFormatTag::text); }},
        SlideDataCase{"countdownNoInteger", slideDataFields({{10, QStringLiteral("30s")}, {11, QString()}}), kPercent, false,
            [](const ZRSlideData& data) {
                // "30s" is not read as 30: a field that is no integer as a whole gives 0, and so
                // does an empty one.
                EXPECT_EQ(data.countdownTime, 0);
                EXPECT_EQ(data.caiCount, 0);
            }},
        SlideDataCase{"horizontalChartData", slideDataFields({{20, QStringLiteral("left=1&top=2&width=3&height=4&bars=5")}}), kPercent, false,
            [](const ZRSlideData& data) { EXPECT_EQ(data.horizontalChartData, ZRHorizontalChartData(1, 2, 3, 4, {5})); }},
        SlideDataCase{"shapePosition", slideDataFields({{21, QStringLiteral("left=1&top=2&width=3&height=4")}}), kPercent, false,
            [](const ZRSlideData& data) {
                // Field 21 has two meanings. Text that contains pageSize is read as leader
                // options, other non-empty text as a shape position, and the record never holds
                // both in these cases.
                EXPECT_EQ(data.answerShapePosition, ZRShapePosition(1, 2, 3, 4));
                EXPECT_FALSE(data.leaderOptions);
            }},
        SlideDataCase{"leaderOptionsInField21AnyCase", slideDataFields({{21, QStringLiteral("PAGESIZE=8")}}), kPercent, false,
            [](const ZRSlideData& data) {
                // The key is recognised in capitals too, both when choosing the meaning of the
                // field and when reading its value. The animation is missing and stays empty.
                EXPECT_EQ(data.leaderOptions, ZRLeaderOptions(8, QString()));
                EXPECT_FALSE(data.answerShapePosition);
            }},
        SlideDataCase{"twentyThreeFieldsIgnoreField22",
            slideDataFields({{21, QStringLiteral("pageSize=3")}, {22, QStringLiteral("pageSize=9")}}, 23), kPercent, false,
            [](const ZRSlideData& data) {
                // With 23 fields the extra one is ignored, so the page size is the 3 from field 21
                // and not the 9 from field 22.
                EXPECT_EQ(data.leaderOptions, ZRLeaderOptions(3, QString()));
                EXPECT_FALSE(data.joinInfoOptions);
            }},
        SlideDataCase{"twentyFourFieldsTakeLeaderOptionsFromField22",
            slideDataFields({{21, QStringLiteral("pageSize=3")}, {22, QStringLiteral("pageSize=9&animation=Wipe")},
                                {23, QStringLiteral("joinCode=0&qrCode=1&clickerChannel=1")}}, 24),
            kPercent, false,
            [](const ZRSlideData& data) {
                // From 24 fields on, field 22 wins when it contains pageSize: 9 replaces the 3
                // from field 21. Field 23 then supplies the join options, where 0 reads as false
                // and 1 as true.
                EXPECT_EQ(data.leaderOptions, ZRLeaderOptions(9, QStringLiteral("Wipe")));
                EXPECT_FALSE(data.answerShapePosition);
                EXPECT_EQ(data.joinInfoOptions, ZRJoinInfoOptions(false, true, true));
            }},
        SlideDataCase{"field22WithoutPageSizeKeepsField21",
            slideDataFields({{21, QStringLiteral("left=5")}, {22, QStringLiteral("left=6")}}, 24), kPercent, false,
            [](const ZRSlideData& data) {
                // Field 22 says left=6 but has no pageSize, so it is passed over and field 21
                // still decides. Keys missing from a position read as 0, giving (5, 0, 0, 0).
                EXPECT_EQ(data.answerShapePosition, ZRShapePosition(5, 0, 0, 0));
                EXPECT_FALSE(data.leaderOptions);
                EXPECT_FALSE(data.joinInfoOptions) << "field 23 is empty";
            }}),
    caseName<SlideDataCase>);

using ThemeColorsCase = RecordCase<ZRPowerPointThemeColors>;
class ThemeColorsTests : public ::testing::TestWithParam<ThemeColorsCase>
{};

TEST_P(ThemeColorsTests, BuildsFromFields)
{
    EXPECT_EQ(ZRPowerPointThemeColors::fromFields(fieldsOf(GetParam().fields)), GetParam().expected);
}

// The first field is the action, the last the label colour, and those between are chart colours.
// Red is in the lowest byte: 255 is red, 255 * 256 green, 255 * 65536 blue, and 8421504, or
// 0x808080, grey. A chart colour that is no integer is dropped, which shortens the list, while
// such a label turns black. Bits above the lowest 24 are ignored, but negative numbers give black,
// not the white that masking -1 would give. A lone "255" is an action, not a colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThemeColorsTests,
    ::testing::Values(ThemeColorsCase{"primaries",
                                      {QStringLiteral("Initialize"), QStringLiteral("255"), QString::number(255 * 256),
                                       QString::number(255 * 65536), QStringLiteral("8421504")},
                                      {QStringLiteral("Initialize"),
                                       {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)},
                                       QColor(128, 128, 128)}},
                      ThemeColorsCase{"labelNoInteger",
                                      {QString(), QStringLiteral("1"), QStringLiteral("black")},
                                      {QString(), {QColor(1, 0, 0)}, Qt::black}},
                      ThemeColorsCase{"middleNoIntegerSkipped",
                                      {QString(), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("2"),
                                       QStringLiteral("3")},
                                      {QString(), {QColor(1, 0, 0), QColor(2, 0, 0)}, QColor(3, 0, 0)}},
                      ThemeColorsCase{"highBitsIgnored",
                                      {QString(), QString::number(0x1FFFFFF), QStringLiteral("0")},
                                      {QString(), {QColor(255, 255, 255)}, QColor(0, 0, 0)}},
                      ThemeColorsCase{"negativeComponentsReadAsZero",
                                      {QString(), QStringLiteral("-1"), QStringLiteral("-65536")},
                                      {QString(), {QColor(0, 0, 0)}, QColor(0, 0, 0)}},
                      ThemeColorsCase{"actionOnly", {QStringLiteral("255")}, {QStringLiteral("255"), {}, Qt::black}}),
    caseName<ThemeColorsCase>);

// An empty expected value means that the text must be refused as a whole.
struct PresentationJsonCase {
    const char* name;
    QString json;
    std::optional<ZRPresentationInfo> expected;

    friend void PrintTo(const PresentationJsonCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PresentationInfoJsonTests : public ::testing::TestWithParam<PresentationJsonCase>
{};

TEST_P(PresentationInfoJsonTests, ReadsWithEveryFallback)
{
    EXPECT_EQ(ZRPresentationInfo::fromJson(GetParam().json), GetParam().expected);
}

// Missing and null keys fall back to the current software version, mac and protocol version 1.0.
// The platform is lenient beyond that: unknown names, another letter case and even a number also
// give mac. The two versions are strict, so a version sent as text or as a Boolean makes the whole
// result empty, as does anything that is not a JSON object.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresentationInfoJsonTests,
    ::testing::Values(
        PresentationJsonCase{"everyKey",
                             QStringLiteral(R"({"softwareVersion":2.5,"platform":"WINDOWS","protocolVersion":3})"),
                             ZRPresentationInfo{2.5, ZRPlatform::windows, 3.0}},
        PresentationJsonCase{"noKeys", QStringLiteral("{}"),
                             ZRPresentationInfo{softwareVersion(), ZRPlatform::mac, 1.0}},
        PresentationJsonCase{"nullValues",
                             QStringLiteral(R"({"softwareVersion":null,"platform":null,"protocolVersion":null})"),
                             ZRPresentationInfo{softwareVersion(), ZRPlatform::mac, 1.0}},
        PresentationJsonCase{"unknownPlatform", QStringLiteral(R"({"platform":"LINUX"})"),
                             ZRPresentationInfo{softwareVersion(), ZRPlatform::mac, 1.0}},
        PresentationJsonCase{"platformInOtherCase", QStringLiteral(R"({"platform":"windows"})"),
                             ZRPresentationInfo{softwareVersion(), ZRPlatform::mac, 1.0}},
        PresentationJsonCase{"platformNoText", QStringLiteral(R"({"platform":5})"),
                             ZRPresentationInfo{softwareVersion(), ZRPlatform::mac, 1.0}},
        PresentationJsonCase{"protocolVersionAsText", QStringLiteral(R"({"protocolVersion":"1.0"})"), std::nullopt},
        PresentationJsonCase{"softwareVersionAsBoolean", QStringLiteral(R"({"softwareVersion":true})"), std::nullopt},
        PresentationJsonCase{"array", QStringLiteral("[1]"), std::nullopt},
        PresentationJsonCase{"noJson", QStringLiteral("softwareVersion=1"), std::nullopt},
        PresentationJsonCase{"empty", QString(), std::nullopt}),
    caseName<PresentationJsonCase>);

TEST(PresentationInfoTests, WritesTheKeysInOrderAndReadsBack)
{
    const ZRPresentationInfo info{1.5, ZRPlatform::windows, 2.0};
    // Compares the exact text, so the key order matters: a plain QJsonObject would sort the keys
    // and put platform first. The whole number 2.0 is written as 2 and still reads back as equal.
    EXPECT_EQ(info.toJson(), QStringLiteral(R"({"softwareVersion":1.5,"platform":"WINDOWS","protocolVersion":2})"));
    EXPECT_EQ(ZRPresentationInfo::fromJson(info.toJson()), info);
    const ZRPresentationInfo defaults;
    EXPECT_EQ(ZRPresentationInfo::fromJson(defaults.toJson()), defaults);
}

TEST(PresentationInfoWrapperTests, DecodesTheJsonAndAlwaysCarriesTheOlderProductTags)
{
    // Encodes the JSON as the add-in's text fields are encoded, so the wrapper has to decode it
    // before parsing.
    const QString json = powerPointEncodedString(QStringLiteral(R"({"platform":"WINDOWS"})"));
    const auto wrapper = ZRPresentationInfoWrapper::fromFields(
        fieldsOf({QStringLiteral("Initialize"), json, QStringLiteral("6.1"), QStringLiteral("6.1.2"),
                  QStringLiteral("MAC"), QStringLiteral("Corvina for PowerPoint")}));
    EXPECT_EQ(wrapper.action, QStringLiteral("Initialize"));
    // Stops the test here if the JSON was not read, since the next check dereferences the
    // optional.
    ASSERT_TRUE(wrapper.presentationInfo);
    EXPECT_EQ(wrapper.presentationInfo->platform, ZRPlatform::windows);
    EXPECT_EQ(wrapper.tessaronPresentationInfo,
              (ZRTessaronPresentationInfo{QStringLiteral("6.1"), QStringLiteral("6.1.2"), QStringLiteral("MAC"),
                                          QStringLiteral("Corvina for PowerPoint")}));

    // After decoding, the version is the text "1", which the JSON reader refuses. Only
    // presentationInfo is lost; the record is still built, and its four empty tag fields equal a
    // default tag record.
    const auto unreadable = ZRPresentationInfoWrapper::fromFields(fieldsOf(
        {QString(), QStringLiteral("{%22protocolVersion%22:%221%22}"), QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(unreadable.presentationInfo);
    EXPECT_EQ(unreadable.tessaronPresentationInfo, ZRTessaronPresentationInfo{});
}

using ResultSlideCase = RecordCase<ZRPowerPointResultSlideMessage>;
class ResultSlideMessageTests : public ::testing::TestWithParam<ResultSlideCase>
{};

TEST_P(ResultSlideMessageTests, BuildsFromFields)
{
    EXPECT_EQ(ZRPowerPointResultSlideMessage::fromFields(fieldsOf(GetParam().fields)), GetParam().expected);
}

// The first field lists entries separated by |*^*|, each an identifier and a chart code around
// |*.*|; the second lists identifiers separated by a single bar. Identifiers in entries are
// hyphenated, those in the second list are kept as sent. An entry without |*.*| is skipped, and
// "x" in place of a code gives vertical. Empty fields differ: the first yields no entries, the
// second a list with one empty identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultSlideMessageTests,
    ::testing::Values(
        ResultSlideCase{"entriesAndIdentifiers",
                        {kGuid + QStringLiteral("|*.*|3|*^*|abc|*.*|9"), kGuid + QStringLiteral("|ABC")},
                        {{{kHyphenatedGuid, ZRResultsChartTypeTag::pie, ZRResultsChartType::vertical},
                          {QStringLiteral("abc"), ZRResultsChartTypeTag::resultsOnly, ZRResultsChartType::vertical}},
                         {kGuid, QStringLiteral("ABC")}}},
        ResultSlideCase{"entryWithoutSeparatorSkipped",
                        {QStringLiteral("abc|*^*|def|*.*|x|*.*|1"), QStringLiteral("def")},
                        {{{QStringLiteral("def"), ZRResultsChartTypeTag::vertical, ZRResultsChartType::vertical}},
                         {QStringLiteral("def")}}},
        ResultSlideCase{"emptyFields", {QString(), QString()}, {{}, {QString()}}}),
    caseName<ResultSlideCase>);

using HotSpotCase = RecordCase<ZRHotSpotQuestionData>;
class HotSpotQuestionDataTests : public ::testing::TestWithParam<HotSpotCase>
{};

TEST_P(HotSpotQuestionDataTests, BuildsFromFields)
{
    EXPECT_EQ(ZRHotSpotQuestionData::fromFields(fieldsOf(GetParam().fields)), GetParam().expected);
}

// |*!*| separates width from height in the second field but whole areas in the third, where |*^*|
// separates the numbers. "640|*!*|480" gives a rectangle at the origin, and a missing or
// unreadable size gives an empty one, never half a size. An area needs four numbers: a fifth is
// ignored, while three numbers or " 4" with its space drop that area and leave the others. So only
// 4, 3, 2, 1 survives in the last case.
INSTANTIATE_TEST_SUITE_P(
    Cases, HotSpotQuestionDataTests,
    ::testing::Values(
        HotSpotCase{"sizeAndAreas",
                    {kGuid, QStringLiteral("640|*!*|480"),
                     QStringLiteral("1|*^*|2|*^*|3|*^*|4|*!*|5.5|*^*|6|*^*|7|*^*|8|*^*|9")},
                    {kHyphenatedGuid, QRectF(0, 0, 640, 480), {QRectF(1, 2, 3, 4), QRectF(5.5, 6, 7, 8)}}},
        HotSpotCase{
            "singleNumberGivesZeroRect", {kGuid, QStringLiteral("640"), QString()}, {kHyphenatedGuid, QRectF(), {}}},
        HotSpotCase{
            "sizeNoNumber", {kGuid, QStringLiteral("640|*!*|tall"), QString()}, {kHyphenatedGuid, QRectF(), {}}},
        HotSpotCase{
            "badAreasSkipped",
            {kGuid, QString(), QStringLiteral("1|*^*|2|*^*|3|*!*|1|*^*|2|*^*|3|*^*| 4|*!*|4|*^*|3|*^*|2|*^*|1")},
            {kHyphenatedGuid, QRectF(), {QRectF(4, 3, 2, 1)}}}),
    caseName<HotSpotCase>);

TEST(SlideHorizontalChartDataTests, ChartDataOnlyFromANonEmptyField)
{
    const auto data = ZRSlideHorizontalChartData::fromFields(fieldsOf({kGuid, QStringLiteral("width=10")}));
    EXPECT_EQ(data.guid, kHyphenatedGuid);
    // Keys that are not sent read as 0 and the bars stay empty. An empty field, checked next,
    // gives no chart data at all, so a caller can tell the two apart.
    EXPECT_EQ(data.horizontalChartData, ZRHorizontalChartData(0, 0, 10, 0, {}));
    EXPECT_FALSE(ZRSlideHorizontalChartData::fromFields(fieldsOf({kGuid, QString()})).horizontalChartData);
}

TEST(WebAddInBetaSlideDataTests, DecodesFreeTextAndKeepsTheRestAsSent)
{
    const auto data = ZRWebAddInBetaSlideData::fromFields(
        fieldsOf({kGuid, QStringLiteral("%7B%22q%22:1%7D"), QStringLiteral("%7B%7D"), QStringLiteral("Why%3F"),
                  QStringLiteral("Yes%0D%0ANo%0DMaybe"), QStringLiteral("%41"), QStringLiteral("BAR")}));
    // This record keeps the identifier without hyphens. In the answers %0D and %0A each become a
    // line feed, so a CR LF pair gives two of them. The sixth field is not decoded: "%41" stays as
    // it is and does not become A.
    EXPECT_EQ(
        data,
        (ZRWebAddInBetaSlideData{kGuid, QStringLiteral(R"({"q":1})"), QStringLiteral("{}"), QStringLiteral("Why?"),
                                 QStringLiteral("Yes\n\nNo\nMaybe"), QStringLiteral("%41"), QStringLiteral("BAR")}));
}

TEST(CompanionConstantsTests, Values)
{
    // Compared against literal text, so changing one of these constants fails here even if the
    // rest of the code still agrees with itself.
    EXPECT_EQ(kAppName, u"Corvina");
    EXPECT_EQ(kOldAppName, u"Velamax");
    EXPECT_EQ(kAnimalImageURLDelimiter, u"|$|");
}

} // namespace
