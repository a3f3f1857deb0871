#pragma once

// Whether chart labels show the answer text (0) or the answer's bullet (1).
enum class ZRLabelFormatTag { text = 0, bullet = 1 };
