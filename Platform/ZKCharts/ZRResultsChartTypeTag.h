#pragma once

// The add-in's chart codes; each case's value is its code.
enum class ZRResultsChartTypeTag {
    unknown = -1,
    vertical = 0,
    horizontal = 1,
    offset = 2,
    pie = 3,
    pieAlternate = 4,
    doughnut = 5,
    resultsOnly = 9,
};

// The case of a known code; every other code gives vertical (code 0).
ZRResultsChartTypeTag resultsChartTypeTagFromCode(long long code);
