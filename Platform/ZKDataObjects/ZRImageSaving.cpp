#include "ZKDataObjects/ZRImageSaving.h"

#include "Foundation/PrivateDirectory.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <png.h>

#include <algorithm>

namespace {

void writeToDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "the device did not take the PNG data");
}

void flushNothing(png_structp) {}

// libpng reports errors by a jump back to the function that called it, so nothing with a
// destructor lives in these frames.
bool writeHeader(png_structp png, png_infop info, const QImage& image, bool alpha, QIODevice& device)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, &device, writeToDevice, flushNothing);
    // One filter for every row: choosing one per row is most of an encode's time, and saves
    // less than half of the file.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                     static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    return true;
}

bool writeRows(png_structp png, const QImage& rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (int row = 0; row < rows.height(); ++row)
        png_write_row(png, rows.constScanLine(row));
    return true;
}

bool writeEnd(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, info);
    return true;
}

// Rows are converted for the encoder a few at a time: no second copy of a large picture is made,
// and the converted rows are still in the cache when they are compressed.
constexpr int kRowsPerBand = 16;

} // namespace

bool writePNG(const QImage& image, QIODevice& device)
{
    if (image.isNull())
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    const bool alpha = image.hasAlphaChannel();
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    bool written = writeHeader(png, info, image, alpha, device);
    for (int top = 0; written && top < image.height(); top += kRowsPerBand) {
        QImage band(image.constScanLine(top), image.width(), std::min(kRowsPerBand, image.height() - top),
                    image.bytesPerLine(), image.format());
        band.setColorTable(image.colorTable());
        written = writeRows(png, band.convertToFormat(rowFormat));
    }
    written = written && writeEnd(png, info);
    png_destroy_write_struct(&png, &info);
    return written;
}

bool saveAsPNG(const QImage& image, const QString& withName)
{
    if (image.isNull() || withName.isEmpty())
        return false;
    const QString folder = QFileInfo(withName).absolutePath();
    if (!QFileInfo(folder).isDir() && !makePrivateDirectories(folder))
        return false;
    QSaveFile file(withName);
    // Owner-only before it is renamed to its name.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && writePNG(image, file) && file.commit();
}
