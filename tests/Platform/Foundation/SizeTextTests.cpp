/*
 * Checks the conversion between a QSizeF and its text form "{width, height}" in both directions. A
 * table of texts covers reading, where anything but two positive finite numbers in braces gives
 * nullopt, and a separate test covers writing and the round trip.
 */
#include "Foundation/SizeText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ReadCase {
    const char* text;
    std::optional<QSizeF> size;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the text of a
// failing case.
void PrintTo(const ReadCase& readCase, std::ostream* out)
{
    *out << '"' << readCase.text << '"';
}

class SizeTextReading : public ::testing::TestWithParam<ReadCase>
{};

TEST_P(SizeTextReading, GivesTheSizeOnlyForAPositiveSizeInBraces)
{
    EXPECT_EQ(SizeText::size(QString::fromUtf8(GetParam().text)), GetParam().size);
}

// Spaces around the braces and numbers are accepted, as are exponents, so 1e3 reads as 1000. 1e999
// is beyond the range of a double and is refused.
INSTANTIATE_TEST_SUITE_P(Texts, SizeTextReading,
                         ::testing::Values(ReadCase{"{420, 560}", QSizeF(420, 560)},
                                           ReadCase{"{420.5,560.25}", QSizeF(420.5, 560.25)},
                                           ReadCase{" { 1e3 , 2 } ", QSizeF(1000, 2)},
                                           ReadCase{"{0, 560}", std::nullopt}, ReadCase{"{420, 0}", std::nullopt},
                                           ReadCase{"{-420, 560}", std::nullopt},
                                           ReadCase{"{420, 1e999}", std::nullopt}, ReadCase{"", std::nullopt},
                                           ReadCase{"big", std::nullopt}, ReadCase{"{420}", std::nullopt},
                                           ReadCase{"{420, 560, 3}", std::nullopt}, ReadCase{"420, 560", std::nullopt},
                                           ReadCase{"{420, 560}x", std::nullopt}, ReadCase{"{a, b}", std::nullopt}));

TEST(SizeText, WritesTheShortestDecimalFormThatReadsBackTheSame)
{
    EXPECT_EQ(SizeText::string(QSizeF(420, 560)), QStringLiteral("{420, 560}"));
    EXPECT_EQ(SizeText::string(QSizeF(420.5, 0.1)), QStringLiteral("{420.5, 0.1}"));
    // One third has no finite decimal form, so this passes only if enough digits are written to
    // recover the identical double.
    const QSizeF odd(1.0 / 3, 123456789.125);
    EXPECT_EQ(SizeText::size(SizeText::string(odd)), odd);
}

} // namespace
