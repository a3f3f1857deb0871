#pragma once

#include <QColor>

#include <optional>

// The types of QR code images.
namespace QRCode {

// Error-correction level, lowest first: the levels L, M, Q and H.
enum class Quality { low, medium, high, highest };

// The modules' colour and the background's, each of which may shade instead, bottom to top,
// from its start colour to its end colour.
struct Color {
    QColor pointStart;
    std::optional<QColor> pointEnd;
    QColor backgroundStart;
    std::optional<QColor> backgroundEnd;
};

} // namespace QRCode
