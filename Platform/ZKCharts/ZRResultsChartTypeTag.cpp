/*
 * Casts a code only when a case has that value; 7, for example, has none and gives vertical.
 */
#include "ZKCharts/ZRResultsChartTypeTag.h"

ZRResultsChartTypeTag resultsChartTypeTagFromCode(long long code)
{
    switch (code) {
    case -1:
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
        return static_cast<ZRResultsChartTypeTag>(code);
    default:
        return ZRResultsChartTypeTag::vertical;
    }
}
