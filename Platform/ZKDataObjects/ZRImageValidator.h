#pragma once

#include <QString>

#include <optional>

// Checks a picture before it goes to the polling service: a PNG or JPEG file of at most
// kMaximumBytes passes as it is; another picture that can be read is converted to PNG in the
// output folder (scaled down until it fits); anything else is refused.
class ZRImageValidator
{
public:
    static constexpr qint64 kMaximumBytes = 1024 * 1024;

    enum class Result { valid = 1, invalid = 2, converted = 3 };

    struct Validation {
        Result result = Result::invalid;
        // Set for converted.
        std::optional<QString> convertedPath;
    };

    const QString& outputDirectory() const { return m_outputDirectory; }
    void setOutputDirectory(const QString& folder) { m_outputDirectory = folder; }

    Validation validate(const QString& imagePath) const;

private:
    QString m_outputDirectory;
};
