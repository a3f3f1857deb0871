/*
 * Checks how result rows are cut into pages and how chart colours are read from text. Paging runs
 * as a parameterized suite over rows built by one helper, whose row names equal their indexes, so
 * a page shows where it was cut. The colour test parses text into settings and writes it back,
 * which shows both what is accepted and what is dropped.
 */
#include "ZKDataObjects/ZRChartSettings.h"
#include "ZKDataObjects/ZRResults.h"

#include <gtest/gtest.h>

namespace {

ZRResults resultsWithRows(int rows)
{
    QList<ZRResult> list;
    // The counts run 0, 3, 6, 2, 5, 1, 4 and then repeat, so the rows are not in count order.
    for (int i = 0; i < rows; ++i)
        list.append(ZRResult(QString::number(i), i * 3 % 7, i % 2 == 0));
    return ZRResults(list, 40);
}

struct PageCase {
    int rows;
    int page;
    int pageSize;
    // Ignored when expectedCount is 0, since an empty page has no first row.
    int expectedFirst;
    int expectedCount;
};

class ZRResultsPagingTest : public testing::TestWithParam<PageCase>
{};

TEST_P(ZRResultsPagingTest, PagesCutAtTheEdges)
{
    const PageCase& c = GetParam();
    const ZRResults results = resultsWithRows(c.rows);
    const QList<ZRResult> page = results.resultsForPage(c.page, c.pageSize);
    ASSERT_EQ(page.size(), c.expectedCount);
    if (c.expectedCount > 0) {
        EXPECT_EQ(page.first().name, QString::number(c.expectedFirst));
    }
    // page() is compared with page index 0. It keeps the total of 40 for the whole result set and
    // does not recount the rows it returns.
    if (c.page == 0) {
        const ZRResults first = results.page(c.pageSize);
        EXPECT_EQ(first.results(), page);
        EXPECT_EQ(first.totalResponses(), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, ZRResultsPagingTest,
                         testing::Values(PageCase{12, 0, 0, 0, 0}, // size 0 gives nothing
                                         PageCase{12, 0, -3, 0, 0}, // negative size
                                         PageCase{20, 1, 10, 10, 10}, // exact multiple, last page full
                                         PageCase{20, 2, 10, 0, 0}, // past the end
                                         PageCase{23, 2, 10, 20, 3}, // last partial page
                                         PageCase{5, 0, 10, 0, 5}, // fewer rows than a page
                                         PageCase{0, 0, 10, 0, 0}, // no rows
                                         PageCase{12, -1, 10, 0, 0}));

TEST(ZRResultsTest, MaxValueIsTheHighestCount)
{
    EXPECT_EQ(ZRResults().maxValue(), 0);
    EXPECT_EQ(
        ZRResults({ZRResult(QStringLiteral("a"), 4, false), ZRResult(QStringLiteral("b"), 9, true)}, 10).maxValue(), 9);
    EXPECT_EQ(resultsWithRows(12).rowCount(), 12);
}

TEST(ZRChartSettingsTest, DefinedColoursTextRoundTripsAndSkipsBadEntries)
{
    // Spaces and a trailing semicolon are tolerated. Entries with too few parts, a component above
    // 255 or letters are skipped, so the last case keeps just 4,5,6.
    const struct {
        const char16_t* text;
        int colorCount;
        const char16_t* written;
    } cases[] = {
        {u"255,0,0;0,128,255", 2, u"255,0,0;0,128,255"},
        {u" 1 , 2 , 3 ;", 1, u"1,2,3"},
        {u"1,2;300,0,0;a,b,c;4,5,6", 1, u"4,5,6"},
    };
    for (const auto& c : cases) {
        ZRChartSettings settings;
        EXPECT_TRUE(settings.setDefinedColors(QString::fromUtf16(c.text)));
        EXPECT_EQ(settings.definedColors().size(), c.colorCount);
        EXPECT_EQ(settings.definedColorsText(), QString::fromUtf16(c.written));
    }

    ZRChartSettings settings;
    settings.setDefinedColors(QList<QColor>{QColor(9, 9, 9)});
    // Text without one usable colour is refused, and the colours set before stay in place.
    EXPECT_FALSE(settings.setDefinedColors(QStringLiteral("garbage")));
    EXPECT_EQ(settings.definedColorsText(), QStringLiteral("9,9,9"));
}

} // namespace
