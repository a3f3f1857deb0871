#pragma once

#include <QString>

#include <optional>

// How a numeric response is scored: one exact value, a range, or no correct answer.
enum class ZRNumericScoringMethod { exactValue = 0, range = 1, none = 2 };

// "EXACT_VALUE", "RANGE", "NONE"; a value outside the cases gives "NONE".
QString textForNumericScoringMethod(ZRNumericScoringMethod method);
// Exact match; any other text gives none (no method at all, which is not the case none).
std::optional<ZRNumericScoringMethod> numericScoringMethodFromText(const QString& text);
// Codes 0, 1 and 2; any other code gives no method.
std::optional<ZRNumericScoringMethod> numericScoringMethodFromCode(long long code);
