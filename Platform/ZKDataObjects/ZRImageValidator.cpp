/*
 * Sorts a picture file into accepted, too large, converted or failed. PNG and JPEG files are
 * judged by their size on disk alone; other readable formats are decoded, saved as PNG and
 * measured afterwards.
 */
#include "ZKDataObjects/ZRImageValidator.h"

#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRStringFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

ZRImageValidationResult ZRImageValidator::validate(const QString& imagePath) const
{
    using Outcome = ZRImageValidationResult::Outcome;
    QImageReader reader(imagePath);
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty() || !reader.canRead())
        return {Outcome::failed, std::nullopt};
    if (format == "png" || format == "jpeg" || format == "jpg") {
        const bool fits = QFileInfo(imagePath).size() <= kMaximumFileSize;
        return {fits ? Outcome::accepted : Outcome::tooLarge, std::nullopt};
    }

    // Decoding can still fail after canRead; the null image is then refused by saveAsPNG.
    const QImage image = reader.read();
    const QString folder = m_outputDirectory.isEmpty() ? QFileInfo(imagePath).absolutePath() : m_outputDirectory;
    // A fresh UUID keeps the new file from replacing an existing one.
    const QString convertedPath = QDir(folder).filePath(stringWithNewUnhyphenatedUUID() + QStringLiteral(".png"));
    if (!saveAsPNG(image, convertedPath))
        return {Outcome::failed, std::nullopt};
    // The limit applies to the PNG, whose size can differ widely from the source's. A rejected
    // copy is removed, so only a converted result leaves a file.
    if (QFileInfo(convertedPath).size() > kMaximumFileSize) {
        QFile::remove(convertedPath);
        return {Outcome::tooLarge, std::nullopt};
    }
    return {Outcome::converted, convertedPath};
}
