/*
 * Runs one table of integer codes through resultsChartTypeTagFromCode. Codes -1 to 5 and 9 have a
 * tag of their own. The others tried, 6, -2 and 1LL << 40, must give vertical, the tag of code 0,
 * and not unknown, which belongs to -1.
 */
#include "ZKCharts/ZRResultsChartTypeTag.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRResultsChartTypeTagTests, KnownCodesGiveTheirCaseAndOthersGiveCodeZero)
{
    const struct {
        long long code;
        ZRResultsChartTypeTag expected;
    } cases[] = {
        {-1, ZRResultsChartTypeTag::unknown},
        {0, ZRResultsChartTypeTag::vertical},
        {1, ZRResultsChartTypeTag::horizontal},
        {2, ZRResultsChartTypeTag::offset},
        {3, ZRResultsChartTypeTag::pie},
        {4, ZRResultsChartTypeTag::pieAlternate},
        {5, ZRResultsChartTypeTag::doughnut},
        {9, ZRResultsChartTypeTag::resultsOnly},
        {6, ZRResultsChartTypeTag::vertical},
        {-2, ZRResultsChartTypeTag::vertical},
        {1LL << 40, ZRResultsChartTypeTag::vertical},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(resultsChartTypeTagFromCode(testCase.code), testCase.expected) << testCase.code;
}

} // namespace
