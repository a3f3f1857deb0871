/*
 * Drives the result table as a user sees it: a question goes in through setChartQuestion(), the
 * buttons are clicked, and the cells are read back from the table view's own model. The fixture
 * makes the table through ZRChartScenes and shows it in a window before each test. Clicks are also
 * checked through the "resultsPaged" reports, which carry the question type. The current page
 * carries over from one question to the next when the new one has enough pages.
 */
#include "ChartQuestions.h"
#include "ChartTestFixture.h"
#include "Charts/ZRChartScenes.h"
#include "Charts/ZRResultTableViewController.h"
#include "support/WindowCheck.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class ResultTableTest : public ChartTestFixture
{
protected:
    ResultTableTest()
        : table(ZRChartScenes::makeResultTable(services()).release())
    {
        showInWindow(table);
    }

    // The row counts within the current page, as the view's model holds one page at a time.
    QString cell(int row, int column) const
    {
        return table->tableView()->model()->index(row, column).data().toString();
    }
    int rows() const { return table->tableView()->model()->rowCount(); }

    ZRResultTableViewController* table;
};

TEST_F(ResultTableTest, PagesThroughTwentyFiveResultsAndReportsEveryClick)
{
    auto question = textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 25);
    table->setChartQuestion(question);
    // Both buttons are enabled on page one: what counts is that there is more than one page, not
    // where the user stands.
    EXPECT_TRUE(table->previousButton()->isEnabled());
    EXPECT_TRUE(table->nextButton()->isEnabled());
    EXPECT_EQ(rows(), 10);
    EXPECT_EQ(cell(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("response 1"));

    table->previousButton()->click();
    EXPECT_EQ(table->currentPage(), 1);
    table->nextButton()->click();
    table->nextButton()->click();
    EXPECT_EQ(table->currentPage(), 3);
    EXPECT_EQ(rows(), 5);
    // Row 4 of page 3 is the fifth after two full pages: 2 x 10 + 5 = 25.
    EXPECT_EQ(cell(4, 0), QStringLiteral("25"));
    EXPECT_EQ(cell(4, 1), QStringLiteral("response 25"));
    EXPECT_TRUE(table->previousButton()->isEnabled());
    table->nextButton()->click();
    EXPECT_EQ(table->currentPage(), 3);

    const auto paged = reports(QStringLiteral("resultsPaged"));
    // The four are previous on page 1, next twice, and next again on page 3. The first and last of
    // them moved nothing.
    ASSERT_EQ(paged.size(), 4) << "each click is reported, also at the edges";
    for (const auto& fields : paged)
        EXPECT_EQ(fields, QStringList{QStringLiteral("SHORT_ANSWER")}) << "the question type, not its guid";

    // 30 results have a page 3, so it is kept; the 12 that follow have only two pages, so the
    // table returns to page 1.
    table->setChartQuestion(textQuestion(ZRQuestionType::numericResponse, QStringLiteral("nr"), 30));
    EXPECT_EQ(table->currentPage(), 3);
    table->setChartQuestion(textQuestion(ZRQuestionType::numericResponse, QStringLiteral("nr2"), 12));
    EXPECT_EQ(table->currentPage(), 1);
    checkShownWindow(window.get());
}

TEST_F(ResultTableTest, OnePageOrNoneDisablesBothButtons)
{
    table->setChartQuestion(textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("ten"), 10));
    EXPECT_EQ(rows(), 10);
    EXPECT_FALSE(table->previousButton()->isEnabled());
    EXPECT_FALSE(table->nextButton()->isEnabled());

    table->setChartQuestion(nullptr);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(table->nextButton()->isEnabled());
    // QPushButton::click() does nothing on a disabled button, so no report may appear here.
    table->nextButton()->click();
    EXPECT_TRUE(reports(QStringLiteral("resultsPaged")).isEmpty()) << "no question, no report";
}

TEST_F(ResultTableTest, ShowsZeroPercentForAQuestionWithoutResponses)
{
    auto question = textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 2);
    // Two rows but zero responses: the share would be 0 divided by 0, and the cell must still read
    // "0%".
    question->setResults(
        ZRResults({ZRResult(QStringLiteral("a"), 0, false), ZRResult(QStringLiteral("b"), 0, false)}, 0));
    table->setChartQuestion(question);
    EXPECT_EQ(cell(0, 2), QStringLiteral("0%"));
    EXPECT_EQ(table->tableView()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Percent"));
}

TEST_F(ResultTableTest, RowsAreThirtyFivePointsUnderAFortyPointHeader)
{
    table->setChartQuestion(textQuestion(ZRQuestionType::shortAnswer, QStringLiteral("sa"), 3));
    EXPECT_EQ(table->tableView()->horizontalHeader()->height(), ZRResultTableViewController::kHeaderHeight);
    EXPECT_EQ(table->tableView()->rowHeight(0), ZRResultTableViewController::kRowHeight);
}

} // namespace
