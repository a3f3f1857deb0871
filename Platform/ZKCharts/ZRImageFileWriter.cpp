#include "ZRImageFileWriter.h"

#include "ZRStringFunctions.h"

#include <QDir>
#include <QSaveFile>

std::optional<QString> ZRImageFileWriter::writePng(const QImage& image, const QString& folder)
{
    if (image.isNull() || folder.isEmpty() || !QDir().mkpath(folder))
        return std::nullopt;
    const QString path = QDir(folder).filePath(stringWithNewUUID() + QStringLiteral(".png"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return std::nullopt;
    return path;
}
