#pragma once

// How many fraction digits a number read by ZRNumberFormatters::number(text, option) keeps.
enum class ZRNumberParseOption { twoFractionDigits = 2, fourFractionDigits = 4 };
