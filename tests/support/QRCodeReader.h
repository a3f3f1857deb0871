#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads the one QR code in an image back as its UTF-8 text, as a phone camera would; none when
// it finds no code. A code needs white around it to be found.
std::optional<QString> readQRCode(const QImage& image);

// A copy of image with a white border of margin pixels on every side.
QImage paddedWithWhite(const QImage& image, int margin);
