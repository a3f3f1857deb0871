#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Encodes image as an 8-bit PNG (with alpha when the image has an alpha channel) into device, fast:
// every row by the one above it and zlib's fastest level, for pictures written while a poll runs. Keeps the
// image's resolution. False for a null image or a failed write.
bool writePNG(const QImage& image, QIODevice& device);

// Writes image as an owner-only PNG file at withName, making the missing folders on the way
// owner-only (folders that exist stay as they are). False when nothing could be written (a null image, no folder, a
// failed write); a failed write leaves no file behind.
bool saveAsPNG(const QImage& image, const QString& withName);
