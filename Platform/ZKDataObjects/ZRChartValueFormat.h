#pragma once

#include <QString>

// How chart values read: percentages or counts. Codes are fixed; COUNT has the low bit set.
enum class ZRChartValueFormat { percent = 0, count = 1 };

QString textForChartValueFormat(ZRChartValueFormat format);
// "PERCENT" or "COUNT"; any other text gives percent.
ZRChartValueFormat chartValueFormatFromText(const QString& text);
