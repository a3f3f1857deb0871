#include "ZKCharts/ZRImageFileWriter.h"

#include "Foundation/PrivateDirectory.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QDir>
#include <QSaveFile>

std::optional<QString> ZRImageFileWriter::writePng(const QImage& image, const QString& folder)
{
    if (image.isNull() || folder.isEmpty() || !makePrivateDirectories(folder))
        return std::nullopt;
    const QString path = QDir(folder).filePath(stringWithNewUUID() + QStringLiteral(".png"));
    QSaveFile file(path);
    // Owner-only before it is renamed to its name.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !image.save(&file, "PNG") || !file.commit())
        return std::nullopt;
    return path;
}
