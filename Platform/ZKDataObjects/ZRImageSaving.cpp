#include "ZKDataObjects/ZRImageSaving.h"

#include "Foundation/PrivateDirectory.h"

#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <png.h>

namespace {

void writeToDevice(png_structp png, png_bytep data, png_size_t length)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
        png_error(png, "the device did not take the PNG data");
}

void flushNothing(png_structp) {}

// libpng reports errors by a jump back here, so nothing with a destructor lives in this frame.
bool encodeRows(const QImage& rows, bool alpha, QIODevice& device)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &device, writeToDevice, flushNothing);
    // One filter for every row: choosing one per row is most of an encode's time, and saves
    // less than half of the file.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()), static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (rows.dotsPerMeterX() > 0 && rows.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(rows.dotsPerMeterX()),
                     static_cast<png_uint_32>(rows.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (int row = 0; row < rows.height(); ++row)
        png_write_row(png, rows.constScanLine(row));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePNG(const QImage& image, QIODevice& device)
{
    if (image.isNull())
        return false;
    const bool alpha = image.hasAlphaChannel();
    const QImage rows = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    return encodeRows(rows, alpha, device);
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
