/*
 * Adds three optional pictures to a question's JSON record, on top of what ZRQuestion reads and
 * writes.
 */
#include "ZKDataObjects/ZRJoinInfoSlide.h"

#include "ZKDataObjects/ZRJsonReading.h"

using namespace ZRJsonReading;

namespace {

void writeImage(QJsonObject& object, const char* key, const std::optional<ZRJoinInfoImage>& image)
{
    // An unset picture leaves no member behind, which readImage turns back into nullopt.
    if (image)
        object.insert(QLatin1String(key), QJsonObject{{QStringLiteral("fileName"), image->fileName}});
}

std::optional<ZRJoinInfoImage> readImage(const QJsonObject& object, const char* key)
{
    const std::optional<QJsonObject> image = readObject(object, key);
    // Blank text counts as an empty object (see objectFromValue), so it gives an image with an
    // empty file name, not nullopt.
    if (!image)
        return std::nullopt;
    return ZRJoinInfoImage{readString(*image, "fileName")};
}

} // namespace

ZRJoinInfoSlide::ZRJoinInfoSlide()
{
    setChartType(ZRResultsChartType::unknown);
}

void ZRJoinInfoSlide::writeJson(QJsonObject& object) const
{
    ZRQuestion::writeJson(object);
    writeImage(object, "qrCodeImage", m_qrCodeImage);
    writeImage(object, "phoneImage", m_phoneImage);
    writeImage(object, "channelImage", m_channelImage);
}

void ZRJoinInfoSlide::readJson(const QJsonObject& object)
{
    ZRQuestion::readJson(object);
    // Assigned without a fallback, so a picture absent from the record clears the one held before.
    m_qrCodeImage = readImage(object, "qrCodeImage");
    m_phoneImage = readImage(object, "phoneImage");
    m_channelImage = readImage(object, "channelImage");
}
