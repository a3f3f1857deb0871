/*
 * Checks the result table model without any view: paging, ranks, value texts, headers and tool
 * tips. A test hands the model a list of results together with a separate response count, then
 * reads the current page back through text(), data() and rowCount(). Row arguments are relative to
 * the current page, while ranks run over the whole list. Tests that replace the results call
 * fitCurrentPage() afterwards, because the page number outlives the old list. The parameterized
 * suites hold the edge cases for page sizes and for number formatting.
 */
#include "Charts/ZRResultTableModel.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Builds results named "answer 1", "answer 2" and so on, with counts equal to their position, so a
// row can be told from its neighbours. A count of 0 gives an empty list.
QList<ZRResult> rows(int count)
{
    QList<ZRResult> results;
    for (int i = 0; i < count; ++i)
        results.append(ZRResult(QStringLiteral("answer %1").arg(i + 1), i + 1, false));
    return results;
}

struct PagingCase {
    int rows;
    int pages;
    // Holds one entry for each page visited, starting with page one. An empty list has 0 pages but
    // still gives {0}, because the first page is read before any paging.
    QList<int> rowsPerPage;
    bool buttonsEnabled;
};

class ResultTablePagingTest : public ::testing::TestWithParam<PagingCase>
{};

TEST_P(ResultTablePagingTest, PagesOfTenWithTheLastOnePartial)
{
    const PagingCase& paging = GetParam();
    ZRResultTableModel model;
    model.setResults(rows(paging.rows), paging.rows);
    model.fitCurrentPage();

    EXPECT_EQ(model.pageCount(), paging.pages);
    EXPECT_EQ(model.pagingEnabled(), paging.buttonsEnabled);
    // Seeded with page one because nextPage() moves before the loop reads. With 25 rows this
    // collects 10, then 10 and 5, and ends when nextPage() returns false.
    QList<int> seen{model.rowsOnCurrentPage()};
    while (model.nextPage())
        seen.append(model.rowsOnCurrentPage());
    EXPECT_EQ(seen, paging.rowsPerPage);
    // Next on the last page and previous on the first change nothing.
    EXPECT_FALSE(model.nextPage());
    // Walks back until previousPage() refuses. The current page must then be 1, also for the empty
    // list, whose page count is 0.
    while (model.previousPage()) {}
    EXPECT_EQ(model.currentPage(), 1);
    EXPECT_FALSE(model.previousPage());
}

INSTANTIATE_TEST_SUITE_P(Edges, ResultTablePagingTest,
                         ::testing::Values(PagingCase{0, 0, {0}, false}, PagingCase{1, 1, {1}, false},
                                           PagingCase{10, 1, {10}, false}, PagingCase{11, 2, {10, 1}, true},
                                           PagingCase{20, 2, {10, 10}, true}, PagingCase{25, 3, {10, 10, 5}, true}));

TEST(ResultTableModelTest, RanksCountOverTheWholeListAndRowsKeepTheResultsOrder)
{
    ZRResultTableModel model;
    QList<ZRResult> results = rows(11);
    // Index 10 is the eleventh result, so it sits alone on page two and must show rank 11, not 1.
    results[10].name = QStringLiteral("the last one");
    model.setResults(results, 11);
    ASSERT_TRUE(model.nextPage());

    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.text(0, QStringLiteral("rankColumn")), QStringLiteral("11"));
    EXPECT_EQ(model.text(0, QStringLiteral("responseColumn")), QStringLiteral("the last one"));
    // The page has a single row, so row 1 is outside it. That and an unknown column identifier
    // both give an empty string rather than an error.
    EXPECT_EQ(model.text(1, QStringLiteral("rankColumn")), QString());
    EXPECT_EQ(model.text(0, QStringLiteral("otherColumn")), QString());
}

TEST(ResultTableModelTest, ANewQuestionKeepsThePageOnlyWhileItHasThatMany)
{
    ZRResultTableModel model;
    model.setResults(rows(25), 25);
    model.nextPage();
    model.nextPage();
    ASSERT_EQ(model.currentPage(), 3);

    model.setResults(rows(30), 30);
    // 30 rows make three pages, so page 3 still exists and is kept.
    model.fitCurrentPage();
    EXPECT_EQ(model.currentPage(), 3);

    model.setResults(rows(12), 12);
    model.fitCurrentPage();
    // 12 rows make only two pages. The model goes back to page 1, not to the nearest existing page
    // 2.
    EXPECT_EQ(model.currentPage(), 1);
}

struct ValueCase {
    ZRChartValueFormatType format;
    int count;
    int responses;
    QString text;
};

class ResultTableValueTest : public ::testing::TestWithParam<ValueCase>
{};

TEST_P(ResultTableValueTest, ShowsCountsOrPercentages)
{
    const ValueCase& value = GetParam();
    ZRResultTableModel model;
    model.setValueFormat(value.format);
    // The percentage is the count divided by the response number passed here, not by the sum of
    // the rows: 1 of 3 gives "33.3%", and 1 of 8 gives "12.5%".
    model.setResults({ZRResult(QStringLiteral("yes"), value.count, false)}, value.responses);
    EXPECT_EQ(model.text(0, QStringLiteral("countColumn")), value.text);
    // The same value is reached by column identifier and by model index, and both must give the
    // same text.
    EXPECT_EQ(model.data(model.index(0, ZRResultTableModel::countColumn), Qt::DisplayRole).toString(), value.text);
}

INSTANTIATE_TEST_SUITE_P(Formats, ResultTableValueTest,
                         ::testing::Values(ValueCase{ZRChartValueFormatType::percent, 1, 3, QStringLiteral("33.3%")},
                                           ValueCase{ZRChartValueFormatType::percent, 3, 3, QStringLiteral("100.0%")},
                                           ValueCase{ZRChartValueFormatType::percent, 1, 8, QStringLiteral("12.5%")},
                                           // Rows but no responses: nothing to divide by.
                                           ValueCase{ZRChartValueFormatType::percent, 2, 0, QStringLiteral("0%")},
                                           ValueCase{ZRChartValueFormatType::count, 7, 9, QStringLiteral("7")}));

TEST(ResultTableModelTest, TitlesTheValueColumnByTheFormat)
{
    ZRResultTableModel model;
    model.setValueFormat(ZRChartValueFormatType::count);
    EXPECT_EQ(model.headerData(ZRResultTableModel::countColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Count"));
    // The format changes on the same model, so the title must be worked out from the current
    // format and not fixed at the first read.
    model.setValueFormat(ZRChartValueFormatType::percent);
    EXPECT_EQ(model.headerData(ZRResultTableModel::countColumn, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Percent"));
}

// What a tool tip shows of its text: markup is drawn, so only what it draws counts.
QString shownToolTip(const ZRResultTableModel& model, int column)
{
    QTextDocument document;
    document.setHtml(model.data(model.index(0, column), Qt::ToolTipRole).toString());
    return document.toPlainText();
}

TEST(ResultTableModelTest, TheResponseCellCarriesTheWholeTextAsItsToolTip)
{
    ZRResultTableModel model;
    // 304 characters with a distinct ending, so a text cut short at the end would not compare
    // equal.
    const QString longText = QString(300, u'x') + QStringLiteral(" end");
    model.setResults({ZRResult(longText, 1, false)}, 1);
    EXPECT_EQ(shownToolTip(model, ZRResultTableModel::responseColumn), longText);
    EXPECT_FALSE(model.data(model.index(0, ZRResultTableModel::rankColumn), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, ZRResultTableModel::countColumn), Qt::ToolTipRole).isValid());
}

TEST(ResultTableModelTest, ClearingTheRowsKeepsTheResponseCount)
{
    ZRResultTableModel model;
    // Three rows with counts 1, 2 and 3 against 9 responses: the response count is a value of its
    // own and cannot be derived from the rows, so clearing them must leave it at 9.
    model.setResults(rows(3), 9);
    model.clearResults();
    EXPECT_TRUE(model.results().isEmpty());
    EXPECT_EQ(model.responseCount(), 9);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ResultTableModelTest, AParticipantsToolTipShowsTheCharactersTheyTyped)
{
    // Each response has characters that mean something in HTML. Put into the tool tip unescaped,
    // "<b>x</b>" would be drawn as a bold x and the comparison would fail.
    for (const QString& response : {QStringLiteral("<b>x</b>"), QStringLiteral("a & b < c"),
                                    QStringLiteral("<img src=\"file:///etc/passwd\">")}) {
        ZRResultTableModel model;
        model.setResults({ZRResult(response, 1, false)}, 1);
        EXPECT_EQ(shownToolTip(model, ZRResultTableModel::responseColumn), response);
    }
}

} // namespace
