#pragma once

#include <QString>

#include <optional>

// When the audience sees a question's results.
enum class ZRShowResultsType { afterPolling = 0, duringPolling = 1, hide = 2 };

// "AFTER_POLLING", "DURING_POLLING", "HIDE"; a value outside the cases gives "AFTER_POLLING".
QString textForShowResultsType(ZRShowResultsType type);
// Exact match; any other text gives none.
std::optional<ZRShowResultsType> showResultsTypeFromText(const QString& text);
