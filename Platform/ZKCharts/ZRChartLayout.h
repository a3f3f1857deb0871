#pragma once

// How a chart picture is laid out; each case's value is the generator's layout number.
enum class ZRChartLayout {
    verticalBars = 0,
    pie = 2,
    presenterPie = 3,
    doughnut = 4,
    horizontalBars = 5,
};

// The case of a layout number; every other number gives verticalBars.
ZRChartLayout chartLayoutFromNumber(int number);
