/*
 * Checks the option objects that are stored as "key=value&key=value" text. A shared template
 * builds an object from a text, compares it with the expected one, then writes it out and reads it
 * again; the parameterised suites feed it their own tables. The rule behind the tables is that any
 * text gives a usable object, with unreadable parts falling back to defaults. The last test covers
 * the key and value text class directly, including its encoding.
 */
#include "ZKDataObjects/ZRHorizontalChartData.h"
#include "ZKDataObjects/ZRJoinInfoOptions.h"
#include "ZKDataObjects/ZRKeyValueText.h"
#include "ZKDataObjects/ZRLeaderOptions.h"
#include "ZKDataObjects/ZRShapePosition.h"

#include <gtest/gtest.h>

namespace {

// One row of a table, shared by the suites for the different option objects. The name becomes part
// of the test name, so it has to be unique within its suite and made of letters, digits or
// underscores.
template <typename Object>
struct TextCase {
    const char* name;
    QString text;
    Object expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const TextCase& testCase, std::ostream* out) { *out << testCase.name; }
};

template <typename Object>
std::string caseName(const ::testing::TestParamInfo<TextCase<Object>>& info)
{
    return info.param.name;
}

// Reading gives the expected object, and writing it back reads as the same object.
template <typename Object>
void expectReadsAndRoundTrips(const TextCase<Object>& testCase)
{
    const Object object(testCase.text);
    EXPECT_EQ(object, testCase.expected) << testCase.text.toStdString();
    // Objects are compared here, not texts, because the input may differ from the written form in
    // key order, letter case or number notation.
    EXPECT_EQ(Object(object.powerPointString()), object) << object.powerPointString().toStdString();
}

using ShapePositionCase = TextCase<ZRShapePosition>;
class ShapePositionTextTests : public ::testing::TestWithParam<ShapePositionCase>
{};

TEST_P(ShapePositionTextTests, ReadsAnyTextAndRoundTrips)
{
    expectReadsAndRoundTrips(GetParam());
}

// Keys match in any case and order, and the last of a repeated key wins. In "&&left&=5&top=7" the
// empty pieces, the bare word and the pair without a key are passed over, leaving top at 7. "inf"
// and "nan" count as unreadable and give 0, as "abc" does, so no coordinate becomes infinite.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapePositionTextTests,
    ::testing::Values(
        ShapePositionCase{"full", QStringLiteral("left=36&top=120.5&width=400&height=220"), {36, 120.5, 400, 220}},
        ShapePositionCase{"anyOrderAndCase", QStringLiteral("HEIGHT=4&Width=3&top=2&left=1"), {1, 2, 3, 4}},
        ShapePositionCase{"negativeAndExponent", QStringLiteral("left=-1.5e2&top=0.25"), {-150, 0.25, 0, 0}},
        ShapePositionCase{"lastOfRepeatedKey", QStringLiteral("left=1&left=2"), {2, 0, 0, 0}},
        ShapePositionCase{"unreadableNumbers", QStringLiteral("left=abc&top=&width=inf&height=nan"), {}},
        ShapePositionCase{"pairsWithoutEquals", QStringLiteral("&&left&=5&top=7"), {0, 7, 0, 0}},
        ShapePositionCase{"noPairs", QStringLiteral("|*#*| garbage \"quoted\""), {}},
        ShapePositionCase{"empty", QString(), {}}),
    caseName<ZRShapePosition>);

using ChartDataCase = TextCase<ZRHorizontalChartData>;
class HorizontalChartDataTextTests : public ::testing::TestWithParam<ChartDataCase>
{};

TEST_P(HorizontalChartDataTextTests, ReadsAnyTextAndRoundTrips)
{
    expectReadsAndRoundTrips(GetParam());
}

// A bad bar is dropped without losing its neighbours: "1,x,,2.5, 3 ,inf" gives 1, 2.5 and 3, with
// the spaces around the 3 ignored. The offsets after a dropped entry therefore move up one place.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalChartDataTextTests,
    ::testing::Values(ChartDataCase{"full",
                                    QStringLiteral("left=40&top=150&width=600&height=300&bars=10,70,130"),
                                    {40, 150, 600, 300, {10, 70, 130}}},
                      ChartDataCase{
                          "unreadableBarsSkipped", QStringLiteral("bars=1,x,,2.5, 3 ,inf"), {0, 0, 0, 0, {1, 2.5, 3}}},
                      ChartDataCase{"noBars", QStringLiteral("left=1&top=2&width=3&height=4"), {1, 2, 3, 4, {}}},
                      ChartDataCase{"garbage", QStringLiteral("=&=&bars"), {}}, ChartDataCase{"empty", QString(), {}}),
    caseName<ZRHorizontalChartData>);

TEST(HorizontalChartDataTests, NewDataIsEmptyAndEqualityComparesEveryMember)
{
    const ZRHorizontalChartData empty;
    EXPECT_EQ(empty, ZRHorizontalChartData(QString()));
    EXPECT_TRUE(empty.barOffsets().isEmpty());
    // The two comparisons below change one bar offset and then the height, so equality has to look
    // at both the list and the numbers.
    const ZRHorizontalChartData data(1, 2, 3, 4, {5});
    EXPECT_NE(data, ZRHorizontalChartData(1, 2, 3, 4, {6}));
    EXPECT_NE(data, ZRHorizontalChartData(1, 2, 3, 5, {5}));
    // This fixes the written form itself: the key order, and whole numbers without a decimal
    // point.
    EXPECT_EQ(data.powerPointString(), QStringLiteral("left=1&top=2&width=3&height=4&bars=5"));
}

using LeaderOptionsCase = TextCase<ZRLeaderOptions>;
class LeaderOptionsTextTests : public ::testing::TestWithParam<LeaderOptionsCase>
{};

TEST_P(LeaderOptionsTextTests, ReadsAnyTextAndRoundTrips)
{
    expectReadsAndRoundTrips(GetParam());
}

// The page size must be a positive whole number in range; 0, -4, 2.5 and a 20-digit number each
// give the default. A pair is split at its first "=" and then decoded, so "Fly%26In=x" becomes
// "Fly&In=x".
INSTANTIATE_TEST_SUITE_P(
    Cases, LeaderOptionsTextTests,
    ::testing::Values(
        LeaderOptionsCase{"full", QStringLiteral("pageSize=10&animation=Fade"), {10, QStringLiteral("Fade")}},
        LeaderOptionsCase{"keyInOtherCase", QStringLiteral("PAGESIZE=3"), {3, QString()}},
        LeaderOptionsCase{
            "encodedAnimation", QStringLiteral("pageSize=2&animation=Fly%26In=x"), {2, QStringLiteral("Fly&In=x")}},
        LeaderOptionsCase{"zeroRowsGivesDefault", QStringLiteral("pageSize=0"), {}},
        LeaderOptionsCase{"negativeRowsGivesDefault", QStringLiteral("pageSize=-4"), {}},
        LeaderOptionsCase{"fractionGivesDefault", QStringLiteral("pageSize=2.5"), {}},
        LeaderOptionsCase{"hugeGivesDefault", QStringLiteral("pageSize=99999999999999999999"), {}},
        LeaderOptionsCase{"bareWord", QStringLiteral("pageSize"), {}}, LeaderOptionsCase{"empty", QString(), {}}),
    caseName<ZRLeaderOptions>);

TEST(LeaderOptionsTests, DefaultShowsFiveRowsWithoutAnimation)
{
    const ZRLeaderOptions options;
    EXPECT_EQ(options.itemsToDisplay(), ZRLeaderOptions::kDefaultItemsToDisplay);
    // The literal 5 pins the constant, so changing the default fails here even though the
    // comparison above would still pass.
    EXPECT_EQ(options.itemsToDisplay(), 5);
    EXPECT_TRUE(options.animation().isEmpty());
    EXPECT_TRUE(options.powerPointString().contains(QStringLiteral("pageSize")));
}

using JoinInfoOptionsCase = TextCase<ZRJoinInfoOptions>;
class JoinInfoOptionsTextTests : public ::testing::TestWithParam<JoinInfoOptionsCase>
{};

TEST_P(JoinInfoOptionsTextTests, ReadsAnyTextAndRoundTrips)
{
    expectReadsAndRoundTrips(GetParam());
}

// Without readable values the flags are true, true and false. "joinCode=2" and "qrCode=yes" are
// not accepted as flags and leave those defaults in place, while 0, 1, "FALSE" and "True" are
// read. In the "words" row the missing qrCode stays true.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinInfoOptionsTextTests,
    ::testing::Values(
        JoinInfoOptionsCase{"allOff", QStringLiteral("joinCode=0&qrCode=0&clickerChannel=0"), {false, false, false}},
        JoinInfoOptionsCase{"allOn", QStringLiteral("joinCode=1&qrCode=1&clickerChannel=1"), {true, true, true}},
        JoinInfoOptionsCase{"words", QStringLiteral("joinCode=FALSE&clickerChannel=True"), {false, true, true}},
        JoinInfoOptionsCase{"unreadableFlagsKeepDefaults",
                            QStringLiteral("joinCode=2&qrCode=yes&clickerChannel="),
                            {true, true, false}},
        JoinInfoOptionsCase{"empty", QString(), {true, true, false}}),
    caseName<ZRJoinInfoOptions>);

TEST(KeyValueTextTests, WritesValuesEncodedSoTheyNeverBreakThePairs)
{
    ZRKeyValueText text;
    // The value contains the pair separator, the equals sign, quotes and the sequence "|*#*|",
    // which would damage the text if written as they are.
    text.setValue(QStringLiteral("name"), QStringLiteral("a&b=c|*#*|\"d\""));
    text.setNumber(QStringLiteral("n"), 0.1);
    const QString written = text.text();
    EXPECT_FALSE(written.contains(u'"'));
    EXPECT_FALSE(written.contains(QStringLiteral("|*#*|")));
    // The one ampersand left is the separator between the two pairs; the one inside the value has
    // been encoded.
    EXPECT_EQ(written.count(u'&'), 1);
    EXPECT_TRUE(written.endsWith(QStringLiteral("n=0.1")));
    const ZRKeyValueText read(written);
    // The value comes back decoded, and the key is found although its case differs from the one it
    // was set with.
    EXPECT_EQ(read.value(QStringLiteral("NAME")), QStringLiteral("a&b=c|*#*|\"d\""));
    EXPECT_EQ(read.number(QStringLiteral("n")), 0.1);
    // A missing key gives an empty optional, so a caller can tell it from a key with an empty
    // value.
    EXPECT_FALSE(read.value(QStringLiteral("missing")).has_value());
}

} // namespace
