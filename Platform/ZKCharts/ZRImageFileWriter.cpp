#include "ZKCharts/ZRImageFileWriter.h"

#include "Foundation/PrivateDirectory.h"
#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QDir>
#include <QFile>

std::optional<QString> ZRImageFileWriter::writePng(const QImage& image, const QString& folder,
                                                   const QString& namePrefix)
{
    if (image.isNull() || folder.isEmpty() || !makePrivateDirectories(folder))
        return std::nullopt;
    const QString path = QDir(folder).filePath(namePrefix + stringWithNewUUID() + QStringLiteral(".png"));
    // A new name replaces no file, so the picture is written in place, without the synced
    // rename of a replacing write.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return std::nullopt;
    const bool written = writePNG(image, file) && file.flush();
    file.close();
    if (written)
        return path;
    file.remove();
    return std::nullopt;
}
