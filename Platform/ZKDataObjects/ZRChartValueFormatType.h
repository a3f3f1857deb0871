#pragma once

#include <QString>

// How chart values read: percentages or counts. COUNT has the low bit set.
enum class ZRChartValueFormatType { percent = 0, count = 1 };

QString textForChartValueFormatType(ZRChartValueFormatType format);
// "PERCENT" or "COUNT"; any other text gives percent.
ZRChartValueFormatType chartValueFormatTypeFromText(const QString& text);
