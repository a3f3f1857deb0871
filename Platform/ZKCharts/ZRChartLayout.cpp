/*
 * Accepted numbers equal their enumerator values, so 4 casts to doughnut, while 1 falls back to
 * verticalBars.
 */
#include "ZKCharts/ZRChartLayout.h"

ZRChartLayout chartLayoutFromNumber(int number)
{
    switch (number) {
    case 2:
    case 3:
    case 4:
    case 5:
        return static_cast<ZRChartLayout>(number);
    default:
        return ZRChartLayout::verticalBars;
    }
}
