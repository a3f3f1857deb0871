#include "ZKDataObjects/ZRImageValidator.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QUuid>

ZRImageValidator::Validation ZRImageValidator::validate(const QString& imagePath) const
{
    QImageReader reader(imagePath);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        return {};
    const QFileInfo file(imagePath);
    if ((format == "png" || format == "jpeg") && file.size() <= kMaximumBytes)
        return {Result::valid, std::nullopt};
    QImage image = reader.read();
    if (image.isNull() || m_outputDirectory.isEmpty() || !QDir().mkpath(m_outputDirectory))
        return {};
    const QString path =
        QDir(m_outputDirectory).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
    while (!image.isNull()) {
        if (!image.save(path, "PNG"))
            return {};
        if (QFileInfo(path).size() <= kMaximumBytes)
            return {Result::converted, path};
        image = image.scaled(image.size() * 3 / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QFile::remove(path);
    return {};
}
