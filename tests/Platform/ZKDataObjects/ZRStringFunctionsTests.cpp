/*
 * Checks the percent-style escaping used for PowerPoint text and the forms of UUID strings.
 * Decoding is tested against fixed pairs, including broken input, while encoding is tested by
 * feeding its output back through the decoder. The UUID tests check new identifiers and use the
 * hyphenating helper to make the bare form parseable.
 */
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QStringList>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

struct DecodeCase {
    // Also becomes part of the GoogleTest name, so it must be unique in the suite and use letters,
    // digits or underscores.
    const char* name;
    QString encoded;
    QString decoded;

    // GoogleTest finds this function by argument type and prints the short name in place of the
    // object's raw bytes.
    friend void PrintTo(const DecodeCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PowerPointDecodingTests : public ::testing::TestWithParam<DecodeCase>
{};

TEST_P(PowerPointDecodingTests, DecodesAndAcceptsAnyText)
{
    // Broken escapes such as a lone percent sign or %G1 come through unchanged, while valid hex
    // that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(powerPointDecodedString(GetParam().encoded), GetParam().decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerPointDecodingTests,
    ::testing::Values(DecodeCase{"plain", QStringLiteral("What is 2+2?"), QStringLiteral("What is 2+2?")},
                      DecodeCase{"separator", QStringLiteral("a%7C*#*%7Cb"), QStringLiteral("a|*#*|b")},
                      DecodeCase{"lowerCaseHex", QStringLiteral("%7c%22"), QStringLiteral("|\"")},
                      DecodeCase{"utf8Run", QStringLiteral("caf%C3%A9"), QString::fromUtf8("caf\xC3\xA9")},
                      DecodeCase{"malformedEscape", QStringLiteral("100%"), QStringLiteral("100%")},
                      DecodeCase{"badHex", QStringLiteral("%G1%2"), QStringLiteral("%G1%2")},
                      DecodeCase{"invalidUtf8", QStringLiteral("%FF"), QString(QChar::ReplacementCharacter)},
                      DecodeCase{"empty", QString(), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerPointEncodingTests, RoundTripsEveryText)
{
    // The literal %41 has to come back as %41 and not as A, so the encoder must escape the percent
    // sign itself.
    const QStringList texts = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("|*#*| |*^*| |*.*| |*!*| |$| |"),
        QStringLiteral("\"quoted\" &quot; 100% %41"),
        QStringLiteral("line\r\nbreak\ttab\x01"),
        QString::fromUtf8("\xE2\x9C\x93 \xF0\x9F\x98\x80 \xC3\xA9\xE4\xB8\xAD"),
    };
    for (const QString& text : texts) {
        const QString encoded = powerPointEncodedString(text);
        // Bars and quotes must not appear in encoded text, since the separators in the list above
        // are built from bars.
        EXPECT_FALSE(encoded.contains(u'|')) << encoded.toStdString();
        EXPECT_FALSE(encoded.contains(u'"')) << encoded.toStdString();
        EXPECT_EQ(powerPointDecodedString(encoded), text) << text.toStdString();
    }
}

TEST(HyphenatedUUIDTests, HyphenatesOnlyThirtyTwoHexDigits)
{
    // Hyphens go in after 8, 12, 16 and 20 digits, and letter case is kept. Input that already has
    // hyphens, holds a G or has another length comes back as it was.
    const struct {
        QString input;
        QString expected;
    } cases[] = {
        {QStringLiteral("0123456789ABCDEF0123456789abcdef"), QStringLiteral("01234567-89AB-CDEF-0123-456789abcdef")},
        {QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF"),
         QStringLiteral("01234567-89AB-CDEF-0123-456789ABCDEF")},
        {QStringLiteral("0123456789ABCDEF0123456789ABCDEG"), QStringLiteral("0123456789ABCDEF0123456789ABCDEG")},
        {QStringLiteral("short"), QStringLiteral("short")},
        {QString(), QString()},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(hyphenatedUUIDRepresentation(testCase.input), testCase.expected) << testCase.input.toStdString();
}

TEST(NewUUIDTests, IsAnUpperCaseHyphenatedUniqueUUID)
{
    const QString first = stringWithNewUUID();
    EXPECT_FALSE(QUuid::fromString(first).isNull());
    EXPECT_EQ(first, first.toUpper());
    EXPECT_EQ(first.size(), 36);
    EXPECT_NE(first, stringWithNewUUID());
}

TEST(NewUUIDTests, TheUnhyphenatedFormIsThirtyTwoUpperCaseHexDigits)
{
    const QString first = stringWithNewUnhyphenatedUUID();
    EXPECT_EQ(first.size(), 32);
    EXPECT_EQ(first, first.toUpper());
    // QUuid parses the five-group form, so the hyphens have to be added first.
    EXPECT_FALSE(QUuid::fromString(hyphenatedUUIDRepresentation(first)).isNull());
    EXPECT_NE(first, stringWithNewUnhyphenatedUUID());
}

} // namespace
