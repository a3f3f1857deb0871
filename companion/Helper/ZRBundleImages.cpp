/*
 * Matches a name against three fixed pictures and a numbered animal pattern, and paints the match
 * afresh at each call. The QR code comes from JoinQRCodeGenerator and can itself be missing, so an
 * empty result means an unknown name, an animal number out of range or a failed QR code. The other
 * pictures are painted on transparent canvases, with most positions worked out from the size
 * constants.
 */
#include "Helper/ZRBundleImages.h"

#include "Helper/JoinQRCodeGenerator.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKWebService/ZRSessionTeamConst.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

namespace {

constexpr int kPhoneWidth = 240;
constexpr int kPhoneHeight = 420;
constexpr int kAnimalSize = 256;

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // Clears the uninitialised pixels of the new image, so the area around the shapes is
    // transparent.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

std::optional<QImage> ZRBundleImages::image(const QString& name)
{
    if (name == QLatin1String("qr_code"))
        return JoinQRCodeGenerator::generateRegionSpecificQRCodeImage();
    if (name == QLatin1String("join-session-phone-image"))
        return phoneImage();
    if (name == QLatin1String("ic_channel_big"))
        return channelImage();
    // Built once, on first use. The pattern takes no leading zero, so "animal7" matches and
    // "animal07" does not.
    static const QRegularExpression animal(QStringLiteral("^animal([1-9][0-9]*)$"));
    // Digits too large for an int convert to 0, which animalImage turns away.
    if (const QRegularExpressionMatch match = animal.match(name); match.hasMatch())
        return animalImage(match.captured(1).toInt());
    return std::nullopt;
}

QImage ZRBundleImages::phoneImage()
{
    QImage image = transparentImage(kPhoneWidth, kPhoneHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ZRNamedColors::customTextColor());
    painter.drawRoundedRect(QRectF(8, 8, kPhoneWidth - 16, kPhoneHeight - 16), 32, 32);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(24, 56, kPhoneWidth - 48, kPhoneHeight - 128), 8, 8);
    painter.setBrush(ZRNamedColors::accent1());
    // The bars start at 96, 168 and 240. The last ends at 288, inside the white area, which ends
    // at 348.
    for (int row = 0; row < 3; ++row)
        painter.drawRoundedRect(QRectF(44, 96 + row * 72, kPhoneWidth - 88, 48), 8, 8);
    painter.setBrush(ZRNamedColors::customGray4());
    painter.drawEllipse(QPointF(kPhoneWidth / 2.0, kPhoneHeight - 40), 16, 16);
    return image;
}

QImage ZRBundleImages::channelImage()
{
    QImage image = transparentImage(kPhoneWidth, kPhoneHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ZRNamedColors::customGray8());
    painter.drawRoundedRect(QRectF(40, 8, kPhoneWidth - 80, kPhoneHeight - 16), 48, 48);
    painter.setBrush(ZRNamedColors::successDark());
    painter.drawRoundedRect(QRectF(64, 40, kPhoneWidth - 128, 56), 8, 8);
    painter.setBrush(Qt::white);
    // The columns lie at 92 and 148, evenly about the middle of the 240-wide canvas; the rows lie
    // at 150, 222 and 294.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column)
            painter.drawEllipse(QPointF(92 + column * 56, 150 + row * 72), 20, 20);
    }
    return image;
}

std::optional<QImage> ZRBundleImages::animalImage(int number)
{
    const QList<TeamRequest>& animals = ZRSessionTeamConst::arrAnimal();
    // kAnimalCount limits the names on offer, and the list's own size protects at() should the
    // list be shorter.
    if (number < 1 || number > kAnimalCount || number > animals.size())
        return std::nullopt;
    QImage image = transparentImage(kAnimalSize, kAnimalSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Steps of 47 degrees keep neighbouring numbers apart in hue: 1 gives 47, 7 gives 329 and 8
    // wraps round to 16. As 47 and 360 have no common factor, no hue repeats within kAnimalCount.
    painter.setBrush(QColor::fromHsv((number * 47) % 360, 150, 200));
    painter.drawEllipse(QRectF(8, 8, kAnimalSize - 16, kAnimalSize - 16));
    QFont font = painter.font();
    font.setPixelSize(kAnimalSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, kAnimalSize, kAnimalSize), Qt::AlignCenter, animals.at(number - 1).name.left(1));
    return image;
}
