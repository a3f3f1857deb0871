/*
 * Covers the check of picture files chosen for use and the PNG writer. The validator accepts PNG
 * and JPEG as they are, refuses files over a size limit, and converts other readable formats to a
 * new PNG, whose path it returns. The writer is tested by reading its output back pixel by pixel,
 * and with a device that runs out of room. Pictures come from small helpers with fixed seeds, so
 * the tests get the same pixels on each run.
 */
#include "ZKDataObjects/ZRImageSaving.h"
#include "ZKDataObjects/ZRImageValidator.h"
#include "support/FileMode.h"

#include <QBuffer>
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

// Random pixels hardly compress, which lets the tests reach a wanted file size. The fixed seed
// keeps that size the same from run to run.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

// GoogleTest builds a new fixture for each test, so an output folder set on the validator in one
// test doesn't reach the next.
class ImageValidatorTest : public ::testing::Test
{
protected:
    // The format is given explicitly and doesn't depend on the ending of the name.
    QString write(const QImage& image, const char* format, const QString& name) const
    {
        QString path = folder.filePath(name);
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
    // 1024 * 768 pixels with 3 bytes of noise each are 2359296 bytes, which PNG can't bring down
    // to a megabyte.
    const QString path = write(noise(1024, 768), "PNG", QStringLiteral("big.png"));
    // Guards the premise: if the file came out smaller, the outcome below would say nothing about
    // the limit.
    ASSERT_GT(QFileInfo(path).size(), ZRImageValidator::kMaximumFileSize);
    EXPECT_EQ(validator.validate(path).outcome, Outcome::tooLarge);
}

TEST_F(ImageValidatorTest, OtherFormatsAreConvertedToANewPngInTheOutputFolder)
{
    // The test doesn't create this folder, so the conversion has to.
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

    // A validator without an output folder writes the converted file next to the original.
    ZRImageValidator besideTheOriginal;
    const ZRImageValidationResult beside = besideTheOriginal.validate(bitmap);
    ASSERT_TRUE(beside.convertedPath);
    EXPECT_EQ(QFileInfo(*beside.convertedPath).absolutePath(), QFileInfo(bitmap).absolutePath());
}

TEST_F(ImageValidatorTest, WhatIsNoReadablePictureFails)
{
    // The name ends in .png but the content is text, so the outcome must come from decoding, not
    // from the ending.
    QFile text(folder.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // Undecodable content, a missing file and an empty path all give the same outcome and no
    // converted path.
    for (const QString& path : {text.fileName(), folder.filePath(QStringLiteral("missing.png")), QString()}) {
        const ZRImageValidationResult result = validator.validate(path);
        EXPECT_EQ(result.outcome, Outcome::failed) << path.toStdString();
        EXPECT_FALSE(result.convertedPath);
    }
}

TEST(ImageSavingTest, WritesOwnerOnlyIntoMissingFoldersAndReportsWhatFailed)
{
    QTemporaryDir folder;
    // Two missing levels, so the writer has to make the folders itself; the file must be 0600 and
    // the parent 0700.
    const QString path = folder.filePath(QStringLiteral("a/b/picture.png"));
    ASSERT_TRUE(saveAsPNG(smallPicture(), path));
    EXPECT_EQ(QImage(path).size(), QSize(64, 48));
    EXPECT_EQ(fileModeOf(path), mode_t(0600));
    EXPECT_EQ(fileModeOf(folder.filePath(QStringLiteral("a"))), mode_t(0700));

    // A null image must fail without leaving an empty file, which the last check of this test
    // confirms.
    EXPECT_FALSE(saveAsPNG(QImage(), folder.filePath(QStringLiteral("null.png"))));
    // The parent of this path is the picture saved above, a file, so no folder can be made there.
    EXPECT_FALSE(saveAsPNG(smallPicture(), path + QStringLiteral("/under-a-file.png")));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("null.png"))));
}

// Noise with every alpha value, made premultiplied, so that unpremultiplying is exercised too.
QImage translucentNoise(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate());
    // Premultiplied colours are scaled by alpha, while PNG stores them unscaled, so the writer has
    // to convert.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage palette(int width, int height)
{
    QImage image(width, height, QImage::Format_Indexed8);
    // Three entries, so the pixel values set below must stay within 0 to 2. In this format
    // setPixel takes an index into the table, not a colour: the pixel at (1, 1) gets 2, the blue
    // entry.
    image.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(10, 10, 200)});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, static_cast<uint>((x + y) % 3));
    return image;
}

// Every pixel comes back from the file as the image had it, in pictures of any height and format.
TEST(ImageSavingTest, EveryPixelIsWrittenAsTheImageHasIt)
{
    struct Case {
        const char* name;
        QImage image;
    };
    // One row, row counts that aren't round numbers, and images with alpha, without it, with a
    // colour table and in grey.
    const QList<Case> cases = {
        {"one row", translucentNoise(300, 1)},
        {"translucent, 37 rows", translucentNoise(129, 37)},
        {"opaque, 100 rows", noise(211, 100)},
        {"indexed, 50 rows", palette(64, 50)},
        {"grey, 33 rows", noise(70, 33).convertToFormat(QImage::Format_Grayscale8)},
    };
    for (const Case& each : cases) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writePNG(each.image, buffer)) << each.name;
        const QImage read = QImage::fromData(buffer.data(), "PNG");
        ASSERT_EQ(read.size(), each.image.size()) << each.name;
        // The file may be read back in another format than the image had, so both are brought to a
        // common one first. Images with alpha are compared unpremultiplied with all four channels,
        // the others by their three colours.
        const QImage::Format format = each.image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
        EXPECT_EQ(read.convertToFormat(format), each.image.convertToFormat(format)) << each.name;
    }
}

// Takes the first bytes it is given and refuses the rest.
class FillingDevice final : public QIODevice
{
public:
    // The room is the number of bytes accepted in total over all writes.
    explicit FillingDevice(qint64 room)
        : m_room(room)
    {
        // Opened here so that the device is ready for writePNG as soon as it is constructed.
        open(QIODevice::WriteOnly);
    }

protected:
    // Pure virtual in QIODevice, so it must be defined even though the device is opened for
    // writing alone.
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override
    {
        // A block that doesn't fit is refused whole and uses up no room. With 100 bytes of room, a
        // block of 60 leaves 40, and a following one of 50 gives -1.
        if (length > m_room)
            return -1;
        m_room -= length;
        return length;
    }

private:
    qint64 m_room;
};

TEST(ImageSavingTest, ADeviceThatStopsTakingDataFailsTheWrite)
{
    // Nothing taken, the header alone, the first rows.
    for (const qint64 room : {qint64(0), qint64(100), qint64(20000)}) {
        // A new device for each pass, as the room is used up by writing. The picture holds 300 *
        // 200 * 3 = 180000 bytes of noise, far more than the largest room, so none of the writes
        // can finish.
        FillingDevice device(room);
        EXPECT_FALSE(writePNG(noise(300, 200), device)) << room;
    }
}

} // namespace
