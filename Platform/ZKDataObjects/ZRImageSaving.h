#pragma once

#include <QImage>
#include <QString>

// Writes image as an owner-only PNG file at withName, making the missing folders on the way
// owner-only (folders that exist stay as they are). False when nothing could be written (a null image, no folder, a
// failed write); a failed write leaves no file behind.
bool saveAsPNG(const QImage& image, const QString& withName);
