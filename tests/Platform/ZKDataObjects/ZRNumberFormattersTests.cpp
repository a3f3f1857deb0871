/*
 * Table-driven checks of how numbers are read, written and filtered while being typed, followed by
 * a test that a custom question survives a trip through JSON. The number tests build a formatter
 * for a locale, pass it one text or value and compare the result exactly. The custom question is
 * built from a concrete question, from which it takes its kind and answers.
 */
#include "ZKDataObjects/ZRCustomQuestion.h"
#include "ZKDataObjects/ZRLimitingFormatter.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNumberFormatters.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"

#include <gtest/gtest.h>

namespace {

// An empty number means that the text must be rejected, which is a different result from reading
// it as 0.
struct ParseCase {
    const char* locale;
    const char16_t* text;
    int fractionDigits;
    std::optional<double> number;
};

class ZRNumberParsingTest : public testing::TestWithParam<ParseCase>
{};

TEST_P(ZRNumberParsingTest, ReadsLocaleAndPlainNumbers)
{
    const ParseCase& c = GetParam();
    const ZRNumberFormatters formatter{QLocale(QString::fromLatin1(c.locale))};
    // Both sides are optionals, so one comparison covers the value as well as the rejection.
    EXPECT_EQ(formatter.number(QString::fromUtf16(c.text), c.fractionDigits), c.number);
}

// Halves round away from zero: with one digit 1.25 gives 1.3 and -1.25 gives -1.3. In de_DE both
// "12,5" and "12.5" read as 12.5, although the dot is the German group separator. Trailing letters
// reject the whole text, and 1e999 is rejected because it exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZRNumberParsingTest,
    testing::Values(ParseCase{"en_US", u"12.5", 16, 12.5}, ParseCase{"en_US", u" 1,234.5 ", 16, 1234.5},
                    ParseCase{"en_US", u"1.25", 1, 1.3}, ParseCase{"en_US", u"-1.25", 1, -1.3},
                    ParseCase{"en_US", u"2.46", 0, 2.0}, ParseCase{"en_US", u"-0.04", 1, 0.0},
                    ParseCase{"de_DE", u"12,5", 16, 12.5}, ParseCase{"de_DE", u"12.5", 16, 12.5},
                    ParseCase{"en_US", u"", 16, std::nullopt}, ParseCase{"en_US", u"abc", 16, std::nullopt},
                    ParseCase{"en_US", u"12abc", 16, std::nullopt}, ParseCase{"en_US", u"1e999", 16, std::nullopt}));

TEST(ZRNumberFormattersTest, ParseOptionsKeepTheirFractionDigits)
{
    const ZRNumberFormatters formatter{QLocale::c()};
    // 1.5 fits in two digits, so both options agree; 1.555 needs three, so the two-digit option
    // has to round it and the results differ.
    EXPECT_EQ(formatter.number(QStringLiteral("1.5"), ZRNumberParseOption::fourFractionDigits),
              formatter.number(QStringLiteral("1.5"), ZRNumberParseOption::twoFractionDigits));
    EXPECT_NE(formatter.number(QStringLiteral("1.555"), ZRNumberParseOption::fourFractionDigits),
              formatter.number(QStringLiteral("1.555"), ZRNumberParseOption::twoFractionDigits));
}

TEST(ZRNumberFormattersTest, WritesWithoutTrailingZeros)
{
    // A minimum above the maximum wins: 66.666 with maximum 0 and minimum 1 gives "66.7". The half
    // in 42.5 goes up to "43", not to the even 42. A negative value that rounds to zero loses its
    // sign, and 1234567 is written without group separators.
    const struct {
        const char* locale;
        double value;
        int maximum;
        int minimum;
        const char16_t* text;
    } cases[] = {
        {"en_US", 2.5, 4, 0, u"2.5"},          {"en_US", 3, 4, 0, u"3"},
        {"en_US", 3, 4, 2, u"3.00"},           {"en_US", 1.23456, 4, 0, u"1.2346"},
        {"en_US", 1234567, 16, 0, u"1234567"}, {"en_US", 0.1, 16, 0, u"0.1"},
        {"en_US", -0.00001, 2, 0, u"0"},       {"de_DE", 2.5, 4, 0, u"2,5"},
        {"en_US", 66.666, 0, 1, u"66.7"},      {"en_US", 42.5, 0, 0, u"43"},
    };
    for (const auto& c : cases) {
        const ZRNumberFormatters formatter{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(formatter.string(c.value, c.maximum, c.minimum), QString::fromUtf16(c.text)) << c.value;
    }
}

TEST(ZRLimitingFormatterTest, AcceptsOnlyWhatTheFieldTakes)
{
    // The texts are states of a field during typing, so an empty text and a lone "-" have to pass
    // although neither is a number yet. The length limit counts characters: "1000" has four and
    // fails a limit of 3. Point field mode narrows the decimal type, refusing the minus sign and a
    // second fraction digit, so "12.5" passes and "12.55" does not.
    const struct {
        int maxLength;
        ZRLimitingFormatterType type;
        bool pointField;
        const char16_t* text;
        bool valid;
    } cases[] = {
        {3, ZRLimitingFormatterType::wholeNumber, false, u"999", true},
        {3, ZRLimitingFormatterType::wholeNumber, false, u"1000", false},
        {3, ZRLimitingFormatterType::wholeNumber, false, u"1.5", false},
        {3, ZRLimitingFormatterType::wholeNumber, false, u"-1", false},
        {3, ZRLimitingFormatterType::wholeNumber, false, u"", true},
        {14, ZRLimitingFormatterType::decimalNumber, false, u"-12.25", true},
        {14, ZRLimitingFormatterType::decimalNumber, false, u"-", true},
        {14, ZRLimitingFormatterType::decimalNumber, false, u"1.2.3", false},
        {14, ZRLimitingFormatterType::decimalNumber, false, u"1-2", false},
        {14, ZRLimitingFormatterType::decimalNumber, false, u"1e5", false},
        {8, ZRLimitingFormatterType::decimalNumber, true, u"12.5", true},
        {8, ZRLimitingFormatterType::decimalNumber, true, u"12.55", false},
        {8, ZRLimitingFormatterType::decimalNumber, true, u"-2", false},
    };
    for (const auto& c : cases) {
        ZRLimitingFormatter formatter(c.maxLength, c.type, QLocale::c());
        formatter.setPointFieldMode(c.pointField);
        EXPECT_EQ(formatter.isPartialStringValid(QString::fromUtf16(c.text)), c.valid)
            << QString::fromUtf16(c.text).toStdString();
    }
    // The decimal separator follows the locale, so a German field takes a comma.
    EXPECT_TRUE(ZRLimitingFormatter(8, ZRLimitingFormatterType::decimalNumber, QLocale(QStringLiteral("de_DE")))
                    .isPartialStringValid(QStringLiteral("2,5")));
}

TEST(ZRCustomQuestionTest, RemembersKindTextAndAnswers)
{
    ZRMultipleChoiceQuestion multipleChoice;
    multipleChoice.setQuestionText(QStringLiteral("Pick"));
    // The trailing space must still be there when the answers are read back, so texts may not be
    // trimmed on the way.
    multipleChoice.addAnswer(ZRAnswer(QStringLiteral("a ")));
    multipleChoice.addAnswer(ZRAnswer(QStringLiteral("b")));
    const ZRCustomQuestion custom(multipleChoice);
    EXPECT_EQ(custom.kind(), ZRCustomQuestion::kMultipleChoiceKind);
    EXPECT_EQ(custom.answerTexts(), QStringList({QStringLiteral("a "), QStringLiteral("b")}));
    // An empty optional never equals a value, so this also proves that the JSON was accepted.
    EXPECT_EQ(ZRCustomQuestion::fromJson(custom.toJson()), custom);

    ZRShortAnswerQuestion wordCloud;
    wordCloud.setIsWordCloud(true);
    const ZRCustomQuestion cloud(wordCloud);
    EXPECT_EQ(cloud.kind(), ZRCustomQuestion::kWordCloudKind);
    // A word cloud has no answer list at all, which is kept apart from an empty list.
    EXPECT_EQ(cloud.answerTexts(), std::nullopt);
    EXPECT_EQ(ZRCustomQuestion::fromJson(cloud.toJson()), cloud);
    // JSON that is not an object is refused.
    EXPECT_EQ(ZRCustomQuestion::fromJson(QJsonValue(3)), std::nullopt);
}

} // namespace
