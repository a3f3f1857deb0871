#pragma once

// What a limited text field takes: a whole number (1) or a decimal number (2).
enum class ZRLimitingFormatterType { wholeNumber = 1, decimalNumber = 2 };
