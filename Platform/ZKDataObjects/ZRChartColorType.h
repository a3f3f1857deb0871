#pragma once

#include <QString>

#include <optional>

// How a chart colours its bars.
enum class ZRChartColorType { scheme = 0, correctIncorrect = 1, defined = 2, correctOnly = 3 };

// "SCHEME", "CORRECTINCORRECT", "DEFINED", "CORRECTONLY"; a value outside the cases gives "SCHEME".
QString textForChartColorType(ZRChartColorType type);
// Exact match; any other text gives none, so a caller can leave its value as it was.
std::optional<ZRChartColorType> chartColorTypeFromText(const QString& text);
