#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRImageValidator.h"
#include "support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = ZRImageValidationResult::Outcome;

QImage smallPicture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

class ImageValidatorTest : public ::testing::Test
{
protected:
    QString write(const QImage& image, const char* format, const QString& name) const
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    QTemporaryDir folder;
    ZRImageValidator validator;
};

TEST_F(ImageValidatorTest, PngAndJpegWithinTheLimitAreAcceptedAsTheyAre)
{
    for (const auto& [format, name] :
         {std::pair{"PNG", QStringLiteral("a.png")}, std::pair{"JPEG", QStringLiteral("b.jpg")}}) {
        const ZRImageValidationResult result = validator.validate(write(smallPicture(), format, name));
        EXPECT_EQ(result.outcome, Outcome::accepted) << format;
        EXPECT_FALSE(result.convertedPath) << format;
    }
}

TEST_F(ImageValidatorTest, AFileOverOneMegabyteIsTooLarge)
{
    const QString path = write(noise(1024, 768), "PNG", QStringLiteral("big.png"));
    ASSERT_GT(QFileInfo(path).size(), ZRImageValidator::kMaximumFileSize);
    EXPECT_EQ(validator.validate(path).outcome, Outcome::tooLarge);
}

TEST_F(ImageValidatorTest, OtherFormatsAreConvertedToANewPngInTheOutputFolder)
{
    const QString output = folder.filePath(QStringLiteral("converted"));
    validator.setOutputDirectory(output);
    const QString bitmap = write(smallPicture(), "BMP", QStringLiteral("picture.bmp"));

    const ZRImageValidationResult result = validator.validate(bitmap);

    ASSERT_EQ(result.outcome, Outcome::converted);
    ASSERT_TRUE(result.convertedPath);
    EXPECT_EQ(QFileInfo(*result.convertedPath).absolutePath(), QDir(output).absolutePath());
    EXPECT_TRUE(result.convertedPath->endsWith(QStringLiteral(".png")));
    EXPECT_EQ(QImage(*result.convertedPath).size(), QSize(64, 48));
    EXPECT_TRUE(QFileInfo::exists(bitmap)) << "the original stays";

    ZRImageValidator besideTheOriginal;
    const ZRImageValidationResult beside = besideTheOriginal.validate(bitmap);
    ASSERT_TRUE(beside.convertedPath);
    EXPECT_EQ(QFileInfo(*beside.convertedPath).absolutePath(), QFileInfo(bitmap).absolutePath());
}

TEST_F(ImageValidatorTest, WhatIsNoReadablePictureFails)
{
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    for (const QString& path : {text.fileName(), folder.filePath(QStringLiteral("missing.png")), QString()}) {
        const ZRImageValidationResult result = validator.validate(path);
        EXPECT_EQ(result.outcome, Outcome::failed) << path.toStdString();
        EXPECT_FALSE(result.convertedPath);
    }
}

TEST(ImageSavingTest, WritesOwnerOnlyIntoMissingFoldersAndReportsWhatFailed)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("a/b/picture.png"));
    ASSERT_TRUE(saveAsPNG(smallPicture(), path));
    EXPECT_EQ(QImage(path).size(), QSize(64, 48));
    EXPECT_EQ(fileModeOf(path), mode_t(0600));
    EXPECT_EQ(fileModeOf(folder.filePath(QStringLiteral("a"))), mode_t(0700));

    EXPECT_FALSE(saveAsPNG(QImage(), folder.filePath(QStringLiteral("null.png"))));
    EXPECT_FALSE(saveAsPNG(smallPicture(), path + QStringLiteral("/under-a-file.png")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("null.png"))));
}

} // namespace
