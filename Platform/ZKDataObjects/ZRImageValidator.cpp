#include "ZKDataObjects/ZRImageValidator.h"

#include "ZKDataObjects/ZRStringFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

constexpr double kScaleStep = 0.8;

} // namespace

ZRImageValidator::Validation ZRImageValidator::validate(const QString& imagePath) const
{
    const QFileInfo file(imagePath);
    if (!file.isFile())
        return {};
    QImageReader reader(imagePath);
    const QByteArray format = reader.format();
    if ((format == "png" || format == "jpeg") && file.size() <= kMaximumBytes && reader.canRead())
        return {Result::valid, std::nullopt};
    QImage image = reader.read();
    if (image.isNull() || m_outputDirectory.isEmpty() || !QDir().mkpath(m_outputDirectory))
        return {};
    const QString path = QDir(m_outputDirectory).filePath(stringWithNewUUID() + QStringLiteral(".png"));
    while (!image.isNull()) {
        if (!image.save(path, "PNG"))
            return {};
        if (QFileInfo(path).size() <= kMaximumBytes)
            return {Result::converted, path};
        image = image.scaled(image.size() * kScaleStep, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QFile::remove(path);
    return {};
}
