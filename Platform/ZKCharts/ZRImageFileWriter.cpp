#include "ZKCharts/ZRImageFileWriter.h"

#include "Foundation/PrivateDirectory.h"
#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QDir>

std::optional<QString> ZRImageFileWriter::writePng(const QImage& image, const QString& folder)
{
    if (image.isNull() || folder.isEmpty() || !makePrivateDirectories(folder))
        return std::nullopt;
    const QString path = QDir(folder).filePath(stringWithNewUUID() + QStringLiteral(".png"));
    if (!saveAsPNG(image, path))
        return std::nullopt;
    return path;
}
