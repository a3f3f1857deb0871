/*
 * Checks the arithmetic that moves a stored page index through a set of result pages, without a
 * window or a session. Two tables drive the parameterized tests: a row gives an action, a page
 * count and a stored index, and the test compares the returned step with the rest of the row. Page
 * counting and the recognition of action names are checked apart from the tables.
 */
#include "Lectern/ZRResultPaging.h"

#include <gtest/gtest.h>

namespace {

// page is empty where nothing has to be redrawn, but label is still expected then: a load with 3
// pages and stored index 2 gives no page and label 2. paging depends on the action alone, so next
// with a single page still expects true.
struct ResultsCase {
    const char* name;
    QString action;
    int pages;
    qint64 stored;
    std::optional<int> page;
    int label;
    bool paging;
};

class ResultsStepTest : public ::testing::TestWithParam<ResultsCase>
{};

TEST_P(ResultsStepTest, GoesToThePageOfTheAction)
{
    const ResultsCase& c = GetParam();
    const auto step = ZRResultPaging::resultsStep(c.action, c.pages, c.stored);
    EXPECT_EQ(step.page, c.page);
    EXPECT_EQ(step.labelIndex, c.label);
    EXPECT_EQ(step.paging, c.paging);
}

const QString kLoad = ZRResultPaging::kLoadAction;
const QString kPrevious = ZRResultPaging::kPreviousAction;
const QString kNext = ZRResultPaging::kNextAction;

// Indexes count from 0 and are brought into range before the step. With 3 pages, 7 becomes 2 and
// next wraps to 0, while -4 becomes 0 and previous wraps to 2.
INSTANTIATE_TEST_SUITE_P(
    Actions, ResultsStepTest,
    ::testing::Values(ResultsCase{"NextToTheLastPage", kNext, 3, 1, 2, 2, true},
                      ResultsCase{"NextFromTheLastPageWraps", kNext, 3, 2, 0, 0, true},
                      ResultsCase{"PreviousFromTheFirstPageWraps", kPrevious, 2, 0, 1, 1, true},
                      ResultsCase{"PreviousGoesBack", kPrevious, 3, 2, 1, 1, true},
                      ResultsCase{"NextWithOnePageRedrawsNothing", kNext, 1, 0, std::nullopt, 0, true},
                      ResultsCase{"PreviousWithoutPagesRedrawsNothing", kPrevious, 0, 0, std::nullopt, 0, true},
                      ResultsCase{"LoadKeepsTheStoredPage", kLoad, 3, 2, std::nullopt, 2, false},
                      // A stored index past the pages is the last page; below 0 the first.
                      ResultsCase{"LoadOfAnIndexPastThePages", kLoad, 3, 7, std::nullopt, 2, false},
                      ResultsCase{"NextFromAnIndexPastThePagesWraps", kNext, 3, 7, 0, 0, true},
                      ResultsCase{"PreviousFromANegativeIndexWraps", kPrevious, 3, -4, 2, 2, true}),
    [](const auto& info) { return std::string(info.param.name); });

// page is a plain int here because a leader step yields an index to store even on a load or
// without pages, where it is 0.
struct LeaderCase {
    const char* name;
    QString action;
    int pages;
    qint64 stored;
    int page;
    bool paging;
};

class LeaderStepTest : public ::testing::TestWithParam<LeaderCase>
{};

TEST_P(LeaderStepTest, StoresThePageOfTheAction)
{
    const LeaderCase& c = GetParam();
    const auto step = ZRResultPaging::leaderStep(c.action, c.pages, c.stored);
    EXPECT_EQ(step.page, c.page);
    EXPECT_EQ(step.paging, c.paging);
}

INSTANTIATE_TEST_SUITE_P(Actions, LeaderStepTest,
                         ::testing::Values(LeaderCase{"LoadStoresTheSamePage", kLoad, 3, 1, 1, false},
                                           LeaderCase{"PreviousFromTheFirstPageWraps", kPrevious, 3, 0, 2, true},
                                           LeaderCase{"NextGoesOn", kNext, 3, 1, 2, true},
                                           LeaderCase{"NextFromTheLastPageWraps", kNext, 3, 2, 0, true},
                                           LeaderCase{"NextWithOnePageStays", kNext, 1, 0, 0, true},
                                           LeaderCase{"PreviousWithoutPagesStoresTheFirst", kPrevious, 0, 0, 0, true},
                                           LeaderCase{"LoadOfAnIndexPastThePages", kLoad, 3, 9, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A partly filled page counts as a whole one: 25 items by 10 give 3 pages, 20 give exactly 2. A
// page size below 1 is taken as 1, so 4 items by -3 give 4 pages.
TEST(ResultPagingTest, CountsPagesWithoutDividingByZero)
{
    EXPECT_EQ(ZRResultPaging::pageCount(25, 10), 3);
    EXPECT_EQ(ZRResultPaging::pageCount(20, 10), 2);
    EXPECT_EQ(ZRResultPaging::pageCount(8, 10), 1);
    EXPECT_EQ(ZRResultPaging::pageCount(0, 10), 0);
    EXPECT_EQ(ZRResultPaging::pageCount(23, 10), 3);
    EXPECT_EQ(ZRResultPaging::pageCount(4, 0), 4) << "a page size of 0 counts as 1";
    EXPECT_EQ(ZRResultPaging::pageCount(4, -3), 4);
}

TEST(ResultPagingTest, KnowsItsThreeActions)
{
    EXPECT_TRUE(ZRResultPaging::isNavigationAction(kLoad));
    EXPECT_TRUE(ZRResultPaging::isNavigationAction(kPrevious));
    EXPECT_TRUE(ZRResultPaging::isNavigationAction(kNext));
    EXPECT_FALSE(ZRResultPaging::isNavigationAction(QStringLiteral("ZRSlideActionOpenPolling")));
}

} // namespace
