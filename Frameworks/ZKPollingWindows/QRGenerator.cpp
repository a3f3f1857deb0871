#include "ZKPollingWindows/QRGenerator.h"

#include "ZKPollingWindows/QImageGradientFill.h"

#include <QByteArray>
#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QRecLevel encodingLevel(QRCode::Quality quality)
{
    switch (quality) {
    case QRCode::Quality::low:
        return QR_ECLEVEL_L;
    case QRCode::Quality::medium:
        return QR_ECLEVEL_M;
    case QRCode::Quality::high:
        return QR_ECLEVEL_Q;
    case QRCode::Quality::highest:
        return QR_ECLEVEL_H;
    }
    return QR_ECLEVEL_M;
}

// Whole pixels of a side, or 0 for a size create() refuses.
int pixelSide(double size)
{
    if (!(size > 0 && size <= QRGenerator::kMaximumSize))
        return 0;
    return static_cast<int>(size);
}

using EncodedCode = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

EncodedCode encode(const QString& text, QRCode::Quality correction)
{
    const QByteArray bytes = text.toUtf8();
    return EncodedCode(QRcode_encodeData(static_cast<int>(bytes.size()),
                                         reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                         encodingLevel(correction)),
                       &QRcode_free);
}

// The code enlarged to side pixels by the factor side over its width, without smoothing: each
// pixel takes the module under its centre. Gives, for each module, its first pixel; the last
// entry is side.
std::vector<int> moduleStarts(int modules, int side)
{
    const double factor = static_cast<double>(side) / modules;
    std::vector<int> starts(static_cast<std::size_t>(modules) + 1, side);
    int module = 0;
    starts[0] = 0;
    for (int pixel = 0; pixel < side; ++pixel) {
        const int under = std::min(modules - 1, static_cast<int>((pixel + 0.5) / factor));
        while (module < under)
            starts[static_cast<std::size_t>(++module)] = pixel;
    }
    return starts;
}

// Source over destination, both premultiplied.
QRgb over(QRgb source, QRgb destination)
{
    const uint remaining = 255 - qAlpha(source);
    if (remaining == 0)
        return source;
    const auto channel = [&](int shift) {
        const uint value = ((source >> shift) & 0xff) + (((destination >> shift) & 0xff) * remaining + 127) / 255;
        return value << shift;
    };
    return channel(24) | channel(16) | channel(8) | channel(0);
}

// Runs f(firstPixel, endPixel) over the dark modules of one module row.
template <typename Function>
void forEachDarkRun(const QRcode& code, int moduleRow, const std::vector<int>& starts, Function f)
{
    // Bit 0 of each byte is set for a dark module.
    const unsigned char* modules = code.data + static_cast<std::ptrdiff_t>(moduleRow) * code.width;
    for (int module = 0; module < code.width; ++module) {
        if (modules[module] & 1)
            f(starts[static_cast<std::size_t>(module)], starts[static_cast<std::size_t>(module) + 1]);
    }
}

// The modules in colour over image, row by row; a row of pixels that shows the same module row
// as the one above it over a plain background is a copy of it.
void drawModules(QImage& image, const QRcode& code, const QColor& colour, bool plainBackground)
{
    const int side = image.width();
    const std::vector<int> starts = moduleStarts(code.width, side);
    const QRgb dark = qPremultiply(colour.rgba());
    const auto rowBytes = static_cast<std::size_t>(side) * sizeof(QRgb);
    for (int moduleRow = 0; moduleRow < code.width; ++moduleRow) {
        const int firstRow = starts[static_cast<std::size_t>(moduleRow)];
        const int endRow = starts[static_cast<std::size_t>(moduleRow) + 1];
        for (int y = firstRow; y < endRow; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            if (plainBackground && y > firstRow) {
                std::memcpy(line, image.constScanLine(firstRow), rowBytes);
                continue;
            }
            forEachDarkRun(code, moduleRow, starts, [&](int first, int end) {
                for (int x = first; x < end; ++x)
                    line[x] = over(dark, line[x]);
            });
        }
    }
}

// The modules in colour on transparency.
QImage moduleImage(const QRcode& code, int side, const QColor& colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    drawModules(image, code, colour, true);
    return image;
}

} // namespace

std::optional<QImage> QRGenerator::createBackgroundImage(const QRCode::Color& color, double size)
{
    const int side = pixelSide(size);
    if (side == 0)
        return std::nullopt;
    QImage background(side, side, QImage::Format_ARGB32_Premultiplied);
    if (background.isNull())
        return std::nullopt;
    background.fill(color.backgroundStart);
    if (color.backgroundEnd)
        return gradientFilled(background, color.backgroundStart, *color.backgroundEnd);
    return background;
}

std::optional<QImage> QRGenerator::create(const QString& text, const QRCode::Color& color, double size,
                                          QRCode::Quality correction)
{
    if (text.isEmpty())
        return std::nullopt;
    std::optional<QImage> image = createBackgroundImage(color, size);
    if (!image)
        return std::nullopt;
    const EncodedCode code = encode(text, correction);
    if (!code)
        return std::nullopt;

    if (!color.pointEnd) {
        drawModules(*image, *code, color.pointStart, !color.backgroundEnd);
        return image;
    }
    const QImage modules = moduleImage(*code, image->width(), color.pointStart);
    const std::optional<QImage> shaded = gradientFilled(modules, color.pointStart, *color.pointEnd);
    if (!shaded)
        return std::nullopt;
    QPainter painter(&*image);
    painter.drawImage(0, 0, *shaded);
    painter.end();
    return image;
}
