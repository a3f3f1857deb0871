#pragma once

#include "ZKPollingWindows/QRCode.h"

#include <QImage>
#include <QString>

#include <optional>

// QR code images of a text: square, size × size pixels, with the code spanning the whole image
// (no quiet zone: whoever shows one puts it on white with at least four modules around it).
class QRGenerator
{
public:
    static constexpr double kMaximumSize = 16384;

    // The text's UTF-8 bytes as a QR code drawn over the background, the modules enlarged without
    // smoothing. None for an empty text, a size below one pixel or above kMaximumSize, or a text
    // too long for a QR code of that level.
    static std::optional<QImage> create(const QString& text, const QRCode::Color& color, double size,
                                        QRCode::Quality correction);
    // The background square alone; none for a size create() refuses.
    static std::optional<QImage> createBackgroundImage(const QRCode::Color& color, double size);
};
