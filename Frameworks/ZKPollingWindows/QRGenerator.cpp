#include "QRGenerator.h"

#include "QImageGradientFill.h"

#include <QByteArray>
#include <QPainter>

#include <qrencode.h>

#include <cmath>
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

// The modules in colour on transparency, enlarged to side × side pixels by the factor side over
// the code's width without smoothing: each pixel takes the module under its centre.
QImage moduleImage(const QRcode& code, int side, const QColor& colour)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const double factor = static_cast<double>(side) / code.width;
    std::vector<int> moduleOf(static_cast<std::size_t>(side));
    for (int pixel = 0; pixel < side; ++pixel)
        moduleOf[static_cast<std::size_t>(pixel)] = std::min(code.width - 1, static_cast<int>((pixel + 0.5) / factor));

    const QRgb dark = qPremultiply(colour.rgba());
    const auto rowBytes = static_cast<std::size_t>(side) * sizeof(QRgb);
    int builtModuleRow = -1;
    const QRgb* builtLine = nullptr;
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int moduleRow = moduleOf[static_cast<std::size_t>(y)];
        if (moduleRow == builtModuleRow) {
            std::memcpy(line, builtLine, rowBytes);
            continue;
        }
        // Bit 0 of each byte is set for a dark module.
        const unsigned char* modules = code.data + static_cast<std::ptrdiff_t>(moduleRow) * code.width;
        for (int x = 0; x < side; ++x)
            line[x] = (modules[moduleOf[static_cast<std::size_t>(x)]] & 1) ? dark : 0;
        builtModuleRow = moduleRow;
        builtLine = line;
    }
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

    std::optional<QImage> modules = moduleImage(*code, image->width(), color.pointStart);
    if (modules->isNull())
        return std::nullopt;
    if (color.pointEnd)
        modules = gradientFilled(*modules, color.pointStart, *color.pointEnd);
    if (!modules)
        return std::nullopt;

    QPainter painter(&*image);
    painter.drawImage(0, 0, *modules);
    painter.end();
    return image;
}
