/*
 * Decodes a QR code with zbar: the image becomes tightly packed 8-bit grey pixels, is scanned as
 * one frame, and the first symbol's bytes are returned as text. paddedWithWhite() is a separate
 * step for callers whose image lacks a border.
 */
#include "support/QRCodeReader.h"

#include <QPainter>

#include <zbar.h>

#include <memory>

std::optional<QString> readQRCode(const QImage& image)
{
    using namespace zbar;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // A null input image converts to a null one and ends here as no code found.
    if (grey.isNull())
        return std::nullopt;
    // zbar wants rows without padding.
    QByteArray pixels;
    pixels.reserve(static_cast<qsizetype>(grey.width()) * grey.height());
    // QImage aligns rows to 4 bytes, so a grey row 21 pixels wide takes 24; copying only the width
    // drops the 3 bytes of padding.
    for (int y = 0; y < grey.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(grey.constScanLine(y)), grey.width());

    const std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> scanner(
        zbar_image_scanner_create(), &zbar_image_scanner_destroy);
    // ZBAR_NONE addresses every symbology, so this must come before QR codes are enabled or it
    // would turn them off again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The bytes as encoded, not converted by a guessed character set.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);

    const std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> frame(zbar_image_create(), &zbar_image_destroy);
    zbar_image_set_format(frame.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(frame.get(), static_cast<unsigned>(grey.width()), static_cast<unsigned>(grey.height()));
    // The null handler leaves the buffer with pixels, which is declared before frame and so
    // outlives it.
    zbar_image_set_data(frame.get(), pixels.constData(), static_cast<unsigned long>(pixels.size()), nullptr);
    // Zero means no symbol and a negative value an error; both give none.
    if (zbar_scan_image(scanner.get(), frame.get()) <= 0)
        return std::nullopt;
    const zbar_symbol_t* symbol = zbar_image_first_symbol(frame.get());
    if (!symbol)
        return std::nullopt;
    // The explicit length keeps a zero byte in the data from cutting the text short.
    return QString::fromUtf8(zbar_symbol_get_data(symbol), static_cast<qsizetype>(zbar_symbol_get_data_length(symbol)));
}

QImage paddedWithWhite(const QImage& image, int margin)
{
    // The margin counts on both sides: a 100 by 80 image with margin 10 gives 120 by 100, with the
    // original drawn at (10, 10).
    QImage padded(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_RGB32);
    padded.fill(Qt::white);
    QPainter painter(&padded);
    painter.drawImage(margin, margin, image);
    return padded;
}
