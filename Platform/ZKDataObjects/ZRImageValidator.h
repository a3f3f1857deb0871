#pragma once

#include <QString>

#include <optional>

// What the image validator made of a picture file.
struct ZRImageValidationResult {
    enum class Outcome {
        // A PNG or JPEG file within the size limit: use it as it is.
        accepted = 1,
        // Larger than kMaximumFileSize.
        tooLarge = 2,
        // Another picture format, written again as a PNG file at convertedPath.
        converted = 3,
        // Not a picture that can be read, or the converted file could not be written.
        failed = 4,
    };

    Outcome outcome = Outcome::failed;
    std::optional<QString> convertedPath;
};

// Checks a picture file before it is sent to the service, which takes PNG and JPEG files of at
// most 1 MB. Other readable formats are converted into a new PNG file in outputDirectory (the
// picture's own folder while none is set).
class ZRImageValidator
{
public:
    static constexpr qint64 kMaximumFileSize = 1024 * 1024;

    const QString& outputDirectory() const { return m_outputDirectory; }
    void setOutputDirectory(const QString& directory) { m_outputDirectory = directory; }

    ZRImageValidationResult validate(const QString& imagePath) const;

private:
    QString m_outputDirectory;
};
