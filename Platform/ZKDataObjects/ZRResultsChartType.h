#pragma once

#include <QString>

// The chart a question shows its results with.
enum class ZRResultsChartType { unknown = 0, resultsOnly = 1, vertical = 2, pie = 3, doughnut = 4, horizontal = 5 };

// "UNKNOWN", "RESULTS_ONLY", "VERTICAL", "PIE", "DOUGHNUT", "HORIZONTAL".
QString textForResultsChartType(ZRResultsChartType type);
// Any other text gives unknown.
ZRResultsChartType resultsChartTypeFromText(const QString& text);
