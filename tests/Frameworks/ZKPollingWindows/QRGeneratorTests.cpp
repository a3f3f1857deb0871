/*
 * Generates QR codes and gradient squares and checks them by decoding and by sampling pixels; the
 * last test checks how one image is merged over another. The decoding cases send a text through
 * QRGenerator::create, white padding and readQRCode, and expect the same text back. The generator
 * returns an image and no module count, so the pixel tests work the count out from the top-left
 * finder pattern and use it to choose where to sample.
 */
#include "ZKPollingWindows/QImageMerge.h"
#include "ZKPollingWindows/QRGenerator.h"
#include "support/QRCodeReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace {

// The order is module bottom, module top, background bottom, background top. Without a top colour
// that part is one flat colour.
const QRCode::Color kBlackOnWhite{Qt::black, std::nullopt, Qt::white, std::nullopt};
const QString kJoinAddress = QStringLiteral("https://go.halcyra.example/c/demo/DEMO24");

// Dark pixels from the left edge along the top row: the top-left finder pattern, seven modules.
int finderRun(const QImage& image)
{
    int run = 0;
    // Grey below 128 counts as dark, which also holds for the gradient test: qGray gives its top
    // module colour 31 and its top background 218.
    while (run < image.width() && qGray(image.pixel(run, 0)) < 128)
        ++run;
    return run;
}

int modulesAcross(const QImage& image)
{
    // The run is seven modules long, so a run of 112 in 400 pixels means 7 × 400 / 112 = 25
    // modules. Rounding absorbs modules that are not whole pixels: 29 modules give a run of 96 or
    // 97, and both come out as 29. The corner pixel must be dark, since the run is the divisor.
    return static_cast<int>(std::lround(7.0 * image.width() / finderRun(image)));
}

// The centre pixel of the module at column, row of a code modules wide.
QColor moduleColour(const QImage& image, int modules, int column, int row)
{
    // The side stays fractional so that the error does not grow across the code. With 25 modules
    // in 400 pixels it is 16, and column 1 is sampled at x = 24.
    const double side = static_cast<double>(image.width()) / modules;
    return image.pixelColor(static_cast<int>((column + 0.5) * side), static_cast<int>((row + 0.5) * side));
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 16)
{
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " is not near "
                                         << expected.name().toStdString();
}

enum class Text { joinAddress, oneCharacter, fiveHundredCharacters, nonLatin };

QString textOf(Text text)
{
    switch (text) {
    case Text::joinAddress:
        return kJoinAddress;
    case Text::oneCharacter:
        return QStringLiteral("a");
    case Text::fiveHundredCharacters: {
        QString long_;
        // Each round adds two characters, so 250 rounds give exactly 500. The lower-case x is
        // outside the QR alphanumeric set.
        for (int index = 0; long_.size() < 500; ++index)
            long_ += QString::number(index % 10) + u'x';
        return long_.left(500);
    }
    case Text::nonLatin:
        return QString::fromUtf8("Голосование · 投票 · ψηφοφορία ✓");
    }
    return {};
}

using DecodeCase = std::tuple<Text, QRCode::Quality>;

std::string decodeCaseName(const ::testing::TestParamInfo<DecodeCase>& info)
{
    // Both arrays are indexed by enumerator value, so their order must follow Text and
    // QRCode::Quality. The results must stay unique and free of spaces, as GoogleTest requires of
    // parameter names.
    static const char* const texts[] = {"joinAddress", "oneCharacter", "fiveHundredCharacters", "nonLatin"};
    static const char* const levels[] = {"L", "M", "Q", "H"};
    return std::string(texts[static_cast<int>(std::get<0>(info.param))]) + '_'
        + levels[static_cast<int>(std::get<1>(info.param))];
}

class QRGeneratorDecoding : public ::testing::TestWithParam<DecodeCase>
{};

TEST_P(QRGeneratorDecoding, ReadsBackAsItsTextFromAWhitePaddedCopy)
{
    const QString text = textOf(std::get<0>(GetParam()));
    const std::optional<QImage> image = QRGenerator::create(text, kBlackOnWhite, 400, std::get<1>(GetParam()));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(400, 400));
    // Readers expect a light margin around a code and the generator draws none, so it is added
    // here. A code that cannot be read gives an empty optional, which also differs from the text.
    EXPECT_EQ(readQRCode(paddedWithWhite(*image, 80)), text);
}

INSTANTIATE_TEST_SUITE_P(TextsAndLevels, QRGeneratorDecoding,
                         ::testing::Combine(::testing::Values(Text::joinAddress, Text::oneCharacter,
                                                              Text::fiveHundredCharacters, Text::nonLatin),
                                            ::testing::Values(QRCode::Quality::low, QRCode::Quality::medium,
                                                              QRCode::Quality::high, QRCode::Quality::highest)),
                         decodeCaseName);

TEST(QRGenerator, CodeSpansTheWholeImageInSharpBlackAndWhite)
{
    const std::optional<QImage> image = QRGenerator::create(kJoinAddress, kBlackOnWhite, 400, QRCode::Quality::medium);
    ASSERT_TRUE(image);
    // Three finder patterns sit in the corners: the code has no quiet zone of its own.
    EXPECT_EQ(image->pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(image->pixelColor(399, 0), QColor(Qt::black));
    EXPECT_EQ(image->pixelColor(0, 399), QColor(Qt::black));
    EXPECT_EQ(modulesAcross(*image) % 4, 1) << "a QR code is 17 + 4 × version modules wide";
    // Enlarged without smoothing: nothing but module colour and background.
    int other = 0;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const QRgb pixel = image->pixel(x, y);
            if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255))
                ++other;
        }
    }
    EXPECT_EQ(other, 0);
}

TEST(QRGenerator, HigherErrorCorrectionNeedsMoreModulesForTheSameText)
{
    // Holds the widths in the order of the levels below. The text is long because a short one can
    // fit the same version at several levels: one character fits 21 modules at all four, and the
    // strict comparisons would fail.
    QList<int> modules;
    for (const QRCode::Quality quality :
         {QRCode::Quality::low, QRCode::Quality::medium, QRCode::Quality::high, QRCode::Quality::highest}) {
        const std::optional<QImage> image =
            QRGenerator::create(textOf(Text::fiveHundredCharacters), kBlackOnWhite, 400, quality);
        ASSERT_TRUE(image);
        modules.append(modulesAcross(*image));
    }
    EXPECT_LT(modules[0], modules[1]);
    EXPECT_LT(modules[1], modules[2]);
    EXPECT_LT(modules[2], modules[3]);
}

TEST(QRGenerator, GradientsShadeModulesAndBackgroundEachFromBottomToTop)
{
    const QColor moduleBottom(200, 0, 0);
    const QColor moduleTop(0, 0, 200);
    const QColor backgroundBottom(255, 255, 150);
    const QColor backgroundTop(150, 255, 255);
    const std::optional<QImage> image = QRGenerator::create(
        kJoinAddress, {moduleBottom, moduleTop, backgroundBottom, backgroundTop}, 400, QRCode::Quality::medium);
    ASSERT_TRUE(image);
    const int modules = modulesAcross(*image);
    // The finder patterns' outer corners are modules; the module inside their dark ring is background.
    EXPECT_TRUE(near(image->pixelColor(0, 0), moduleTop));
    EXPECT_TRUE(near(image->pixelColor(399, 0), moduleTop));
    EXPECT_TRUE(near(image->pixelColor(0, 399), moduleBottom));
    // The sample lies one and a half modules from the edge, so the gradient has already moved a
    // little, hence the wider tolerance. In a code 29 modules wide, 1.5 / 29 of the 105 steps in
    // red is about 5.
    EXPECT_TRUE(near(moduleColour(*image, modules, 1, 1), backgroundTop, 24));
    EXPECT_TRUE(near(moduleColour(*image, modules, 1, modules - 2), backgroundBottom, 24));
}

TEST(QRGenerator, BackgroundImageAloneIsTheSquareWithItsGradient)
{
    const std::optional<QImage> plain = QRGenerator::createBackgroundImage(kBlackOnWhite, 64);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size(), QSize(64, 64));
    EXPECT_EQ(plain->pixelColor(32, 32), QColor(Qt::white));

    // A fractional size is cut down, not rounded: 64.9 gives 64 pixels.
    const std::optional<QImage> shaded =
        QRGenerator::createBackgroundImage({Qt::black, std::nullopt, Qt::red, QColor(Qt::blue)}, 64.9);
    ASSERT_TRUE(shaded);
    EXPECT_EQ(shaded->size(), QSize(64, 64));
    EXPECT_TRUE(near(shaded->pixelColor(32, 63), Qt::red, 8));
    EXPECT_TRUE(near(shaded->pixelColor(32, 0), Qt::blue, 8));
}

TEST(QRGenerator, BadInputGivesNoImage)
{
    const QString tooLong(3000, u'x');
    // A size of 0.5 leaves no whole pixel. NaN makes every ordered comparison false, so a range
    // check has to demand that the size is inside the range, not merely that it is not outside.
    for (const double size :
         {0.0, -1.0, 0.5, 16384.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(QRGenerator::create(kJoinAddress, kBlackOnWhite, size, QRCode::Quality::medium));
        EXPECT_FALSE(QRGenerator::createBackgroundImage(kBlackOnWhite, size));
    }
    EXPECT_FALSE(QRGenerator::create(QString(), kBlackOnWhite, 400, QRCode::Quality::medium));
    // A QR code holds at most 1273 bytes at the highest level and 2953 at the lowest, so 3000
    // characters fit neither.
    EXPECT_FALSE(QRGenerator::create(tooLong, kBlackOnWhite, 400, QRCode::Quality::highest));
    EXPECT_FALSE(QRGenerator::create(QString(3000, u'x'), kBlackOnWhite, 400, QRCode::Quality::low));
}

TEST(ImageMerge, DrawsTheSecondImageOverTheFirstFittedAndCentred)
{
    QImage base(10, 10, QImage::Format_ARGB32_Premultiplied);
    base.fill(Qt::red);
    EXPECT_FALSE(merge(base, std::nullopt));

    QImage small(4, 4, QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::blue);
    // Four pixels centred in ten cover 3 to 6, so (5, 5) is covered and (1, 1) is not. The small
    // image is not enlarged.
    const std::optional<QImage> centred = merge(base, small);
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->size(), base.size());
    EXPECT_EQ(centred->pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(centred->pixelColor(1, 1), QColor(Qt::red));

    QImage wide(20, 10, QImage::Format_ARGB32_Premultiplied);
    wide.fill(Qt::blue);
    // To fit, 20 × 10 shrinks to 10 × 5 with its proportions kept. That leaves bands of the base
    // above and below, while the overlay reaches the right edge at x = 9.
    const std::optional<QImage> fitted = merge(base, wide);
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->pixelColor(5, 1), QColor(Qt::red));
    EXPECT_EQ(fitted->pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(fitted->pixelColor(9, 5), QColor(Qt::blue));
}

} // namespace
