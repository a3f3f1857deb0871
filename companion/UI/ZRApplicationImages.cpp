/*
 * Draws named pictures on request, each a white glyph from the icon engine centred on a coloured
 * circle. named() maps a name to a glyph and a background, and glyphOnCircle() renders the pair
 * into a new square image.
 */
#include "UI/ZRApplicationImages.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRIconEngine.h"

#include <QPainter>

#include <array>

namespace {

// Backgrounds of the placeholder avatars, taken in turn.
const std::array<QColor, 5> kAnimalColors{QColor(0x2F6FEB), QColor(0x1E7D32), QColor(0xC62828), QColor(0x6A1B9A),
                                          QColor(0xEF6C00)};

std::optional<QImage> glyphOnCircle(const QString& imageName, const QColor& background)
{
    // The glyph is asked for at five eighths of the picture, 256 * 5 / 8 = 160, which leaves a
    // margin of 48 on each side.
    const QImage glyph = ZRIconEngine::image(imageName, ZRApplicationImages::kSize * 5 / 8, Qt::white);
    if (glyph.isNull())
        return std::nullopt;
    QImage image(ZRApplicationImages::kSize, ZRApplicationImages::kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; clearing it makes the corners outside the circle
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(image.rect());
    painter.drawImage((image.width() - glyph.width()) / 2, (image.height() - glyph.height()) / 2, glyph);
    return image;
}

} // namespace

std::optional<QImage> ZRApplicationImages::named(const QString& name)
{
    if (name == u"join-session-phone-image")
        return glyphOnCircle(QStringLiteral("phone"), ZRNamedColors::accent1());
    if (name == u"ic_channel_big")
        return glyphOnCircle(QStringLiteral("clicker_channel"), ZRNamedColors::accent1());
    if (!name.startsWith(u"animal"))
        return std::nullopt;
    bool isNumber = false;
    const int number = name.mid(6).toInt(&isNumber);
    // Comparing with the number written back accepts a single spelling for each avatar: "animal7"
    // passes, "animal07" and "animal+7" don't. "animal0" and "animal21" fail the range check.
    if (!isNumber || number < 1 || number > kAnimalCount || name.mid(6) != QString::number(number))
        return std::nullopt;
    // The colours repeat every five avatars: animal6 gives index 5 % 5 = 0, the colour of animal1.
    // The range check above keeps the index from going negative.
    return glyphOnCircle(QStringLiteral("animal"),
                         kAnimalColors.at(static_cast<size_t>(number - 1) % kAnimalColors.size()));
}
