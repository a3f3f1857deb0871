/*
 * Pins how message text is cut into fields and how single fields become integers, Booleans and
 * floating-point numbers. The conversions are static and are tested directly on text, mostly
 * through parameter tables, while the cutting is tested on whole messages. Across the numeric
 * tables the rule is strict: the whole text must be a number, and anything else gives an empty
 * optional instead of zero.
 */
#include "PowerPoint Setup/ZRMessageFields.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

TEST(MessageFieldsTests, CutsAtEverySeparatorKeepingEmptyFields)
{
    // The separator must match exactly, so the variant with a space inside stays part of the text.
    // Two separators in a row give three empty fields, and an empty message still counts as one
    // empty field, not none.
    const struct {
        QString text;
        QStringList fields;
    } cases[] = {
        {QStringLiteral("a|*#*|b"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("|*#*||*#*|"), {QString(), QString(), QString()}},
        {QStringLiteral("no separator |*# *|"), {QStringLiteral("no separator |*# *|")}},
        {QString(), {QString()}},
    };
    for (const auto& testCase : cases) {
        const ZRMessageFields fields(testCase.text);
        EXPECT_EQ(fields.fields(), testCase.fields) << testCase.text.toStdString();
        EXPECT_EQ(fields.count(), testCase.fields.size());
    }
    const ZRMessageFields fields(QStringLiteral("only"));
    // Indexes outside the message, negative ones included, read as empty text or an empty
    // optional. That lets a record be built from a message that is too short without checking the
    // count first.
    EXPECT_EQ(fields.text(1), QString());
    EXPECT_EQ(fields.text(-1), QString());
    EXPECT_FALSE(fields.integer(5).has_value());
}

// One row of the integer table. The name also becomes the test's name, so it must be unique and
// made of letters and digits.
struct IntegerCase {
    const char* name;
    QString text;
    std::optional<long long> value;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of a
    // dump of its bytes.
    friend void PrintTo(const IntegerCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class IntegerFieldTests : public ::testing::TestWithParam<IntegerCase>
{};

TEST_P(IntegerFieldTests, ReadsSignedDecimalsOnly)
{
    EXPECT_EQ(ZRMessageFields::integerFromText(GetParam().text), GetParam().value);
}

// The largest value, 9223372036854775807, is read exactly, and one more gives an empty optional
// instead of wrapping round. The smallest comes from numeric_limits because its digits without the
// minus sign do not fit a long long literal. One sign is allowed, but no surrounding space, and a
// digit from another script is refused although Unicode classes it as a digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerFieldTests,
    ::testing::Values(IntegerCase{"plain", QStringLiteral("42"), 42}, IntegerCase{"plus", QStringLiteral("+7"), 7},
                      IntegerCase{"minus", QStringLiteral("-1"), -1},
                      IntegerCase{"leadingZeros", QStringLiteral("007"), 7},
                      IntegerCase{"max", QStringLiteral("9223372036854775807"), 9223372036854775807LL},
                      IntegerCase{"min", QStringLiteral("-9223372036854775808"), std::numeric_limits<long long>::min()},
                      IntegerCase{"overflow", QStringLiteral("9223372036854775808"), std::nullopt},
                      IntegerCase{"signOnly", QStringLiteral("-"), std::nullopt},
                      IntegerCase{"twoSigns", QStringLiteral("+-1"), std::nullopt},
                      IntegerCase{"leadingSpace", QStringLiteral(" 1"), std::nullopt},
                      IntegerCase{"trailingSpace", QStringLiteral("1 "), std::nullopt},
                      IntegerCase{"fraction", QStringLiteral("1.0"), std::nullopt},
                      IntegerCase{"hex", QStringLiteral("0x10"), std::nullopt},
                      IntegerCase{"arabicIndicDigit", QString(QChar(0x0661)), std::nullopt},
                      IntegerCase{"empty", QString(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BooleanFieldTests, TrueOnlyForTheWordTrueInAnyCase)
{
    for (const QString& text :
         {QStringLiteral("True"), QStringLiteral("TRUE"), QStringLiteral("true"), QStringLiteral("tRuE")})
        EXPECT_TRUE(ZRMessageFields::booleanFromText(text)) << text.toStdString();
    // Text is not trimmed and digits have no Boolean meaning, so " True" and "1" are both false,
    // just like empty text.
    for (const QString& text :
         {QStringLiteral("1"), QStringLiteral("yes"), QStringLiteral(" True"), QStringLiteral("False"), QString()})
        EXPECT_FALSE(ZRMessageFields::booleanFromText(text)) << text.toStdString();
}

struct NumberCase {
    const char* name;
    QString text;
    std::optional<double> value;

    friend void PrintTo(const NumberCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class NumberFieldTests : public ::testing::TestWithParam<NumberCase>
{};

TEST_P(NumberFieldTests, ReadsTheWholeTextAsAFloat)
{
    EXPECT_EQ(ZRMessageFields::numberFromText(GetParam().text), GetParam().value);
}

// Values pass through float precision: "0.1" becomes the double nearest to 0.1F, which differs
// from the double 0.1, while 12.5 and -0.25 are exact in both. The embedded NUL row guards against
// a reader that stops at the NUL and accepts the 1 before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFieldTests,
    ::testing::Values(NumberCase{"integer", QStringLiteral("640"), 640.0},
                      NumberCase{"decimal", QStringLiteral("12.5"), 12.5},
                      NumberCase{"exponent", QStringLiteral("1e3"), 1000.0},
                      NumberCase{"signs", QStringLiteral("-0.25"), -0.25},
                      NumberCase{"plus", QStringLiteral("+2"), 2.0},
                      NumberCase{"roundedToFloat", QStringLiteral("0.1"), static_cast<double>(0.1F)},
                      NumberCase{"commaIsNoDecimalPoint", QStringLiteral("1,5"), std::nullopt},
                      NumberCase{"leadingSpace", QStringLiteral(" 1"), std::nullopt},
                      NumberCase{"trailingSpace", QStringLiteral("1 "), std::nullopt},
                      NumberCase{"word", QStringLiteral("wide"), std::nullopt},
                      NumberCase{"embeddedNul", QStringLiteral("1") + QChar(0) + QStringLiteral("2"), std::nullopt},
                      NumberCase{"empty", QString(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainsTests, IgnoresLetterCaseAndDiacritics)
{
    const QString word = QStringLiteral("pageSize");
    EXPECT_TRUE(ZRMessageFields::containsIgnoringCaseAndDiacritics(QStringLiteral("pageSize=5"), word));
    EXPECT_TRUE(ZRMessageFields::containsIgnoringCaseAndDiacritics(QStringLiteral("x PAGESIZE y"), word));
    // The bytes C3 A1 are UTF-8 for an a with an acute accent, which has to match the plain a in
    // the word. The space in the next check is a real difference and is not skipped.
    EXPECT_TRUE(ZRMessageFields::containsIgnoringCaseAndDiacritics(QString::fromUtf8("p\xC3\xA1geSize"), word));
    EXPECT_FALSE(ZRMessageFields::containsIgnoringCaseAndDiacritics(QStringLiteral("page Size"), word));
    EXPECT_FALSE(ZRMessageFields::containsIgnoringCaseAndDiacritics(QString(), word));
}

} // namespace
