#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Writes pictures as owner-only PNG files named by a prefix and a new UUID into a folder, which is created
// owner-only with its missing parents. The path of the written file, or none when nothing could be written (no
// folder, a null image, a failed write); a failed write leaves no file behind.
class ZRImageFileWriter
{
public:
    static std::optional<QString> writePng(const QImage& image, const QString& folder,
                                           const QString& namePrefix = QString());
};
