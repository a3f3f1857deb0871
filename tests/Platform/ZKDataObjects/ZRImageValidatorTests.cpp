#include "ZKDataObjects/ZRImageValidator.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ImageValidatorTest : public ::testing::Test
{
protected:
    QString picture(const QString& name, const QSize& size, const char* format) const
    {
        QImage image(size, QImage::Format_RGB32);
        // Noise, so a large picture stays large when compressed.
        QRandomGenerator noise(7);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, noise.generate() | 0xFF000000U);
        }
        QString path = folder.filePath(name);
        image.save(path, format);
        return path;
    }

    QTemporaryDir folder;
    ZRImageValidator validator;
};

TEST_F(ImageValidatorTest, SmallPngPassesAsItIs)
{
    const ZRImageValidator::Validation validation =
        validator.validate(picture(QStringLiteral("a.png"), {40, 30}, "PNG"));
    EXPECT_EQ(validation.result, ZRImageValidator::Result::valid);
    EXPECT_FALSE(validation.convertedPath);
}

TEST_F(ImageValidatorTest, OtherOrLargePicturesAreConvertedToAFittingPngInTheOutputFolder)
{
    validator.setOutputDirectory(folder.filePath(QStringLiteral("converted")));
    for (const QString& path : {picture(QStringLiteral("b.bmp"), {40, 30}, "BMP"),
                                picture(QStringLiteral("large.png"), {1200, 1000}, "PNG")}) {
        const ZRImageValidator::Validation validation = validator.validate(path);
        ASSERT_EQ(validation.result, ZRImageValidator::Result::converted) << path.toStdString();
        ASSERT_TRUE(validation.convertedPath);
        EXPECT_TRUE(validation.convertedPath->startsWith(folder.filePath(QStringLiteral("converted"))));
        EXPECT_LE(QFileInfo(*validation.convertedPath).size(), ZRImageValidator::kMaximumBytes);
        EXPECT_FALSE(QImage(*validation.convertedPath).isNull());
    }
}

TEST_F(ImageValidatorTest, WhatIsNoPictureOrCannotBeConvertedIsRefused)
{
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_EQ(validator.validate(text.fileName()).result, ZRImageValidator::Result::invalid);
    EXPECT_EQ(validator.validate(folder.filePath(QStringLiteral("missing.png"))).result,
              ZRImageValidator::Result::invalid);
    // Without an output folder nothing can be converted.
    EXPECT_EQ(validator.validate(picture(QStringLiteral("c.bmp"), {4, 4}, "BMP")).result,
              ZRImageValidator::Result::invalid);
}

} // namespace
