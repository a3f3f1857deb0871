/*
 * Checks that text is flattened to one trimmed line with its markup characters left untouched, and
 * that fonts come out with a fixed family and a whole pixel size.
 */
#include "ZKCharts/ZRChartText.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRChartTextTests, ParticipantTextStaysPlainOnOneLine)
{
    // Line breaks, tabs and the Unicode separators become spaces, and outer blanks go: the closing
    // "\r\n" vanishes while the inner "\n" turns into one space. Tags and entities must come back
    // exactly as typed.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("<b>bold</b> &amp;"), QStringLiteral("<b>bold</b> &amp;")},
        {QStringLiteral("two\nlines\r\n"), QStringLiteral("two lines")},
        {QStringLiteral("tab\there"), QStringLiteral("tab here")},
        {QStringLiteral("line\u2028separator\u2029paragraph"), QStringLiteral("line separator paragraph")},
        {QStringLiteral("  "), QString()},
        {QStringLiteral("\u00e9t\u00e9 \u65e5\u672c"), QStringLiteral("\u00e9t\u00e9 \u65e5\u672c")},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(ZRChartText::plainText(testCase.text), testCase.expected) << testCase.text.toStdString();
}

TEST(ZRChartTextTests, FontsAreDejaVuSansAtPixelSizes)
{
    const QFont font = ZRChartText::font(23.4, true);
    EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pixelSize(), 23);
    EXPECT_TRUE(font.bold());
}

} // namespace
