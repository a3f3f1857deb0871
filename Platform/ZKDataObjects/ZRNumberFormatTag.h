#pragma once

// How a chart's numbers are written. Codes 0 to 3; count (3) writes plain counts.
enum class ZRNumberFormatTag { percent = 0, percentOneDecimal = 1, percentTwoDecimals = 2, count = 3 };

// The case with this code, or none.
bool numberFormatTagFromCode(long long code, ZRNumberFormatTag& tag);
