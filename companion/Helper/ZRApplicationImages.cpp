/*
 * Looks a picture up by name and makes it on the spot; nothing is cached, so a repeated name is
 * drawn again. Fixed names are compared first. Otherwise the number after the animal prefix
 * becomes a one-based index into the team list, whose size sets the highest number accepted. A
 * name that fails these tests ends in a null QImage.
 */
#include "Helper/ZRApplicationImages.h"

#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKWebService/ZRSessionTeamConst.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kAnimalSize = 128;
const QString kAnimalPrefix = QStringLiteral("animal");

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so it is cleared before painting; whatever the shapes
    // leave uncovered stays transparent.
    image.fill(Qt::transparent);
    return image;
}

QImage phoneImage()
{
    QImage image = transparentImage(180, 320);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(4, 4, 172, 312), 24, 24);
    painter.fillPath(body, ZRNamedColors::customTextColor());
    const QRectF screen(16, 36, 148, 248);
    painter.fillRect(screen, Qt::white);
    // A join page: a title bar, a code field and a button.
    painter.fillRect(QRectF(screen.x(), screen.y(), screen.width(), 36), ZRNamedColors::primaryButton());
    painter.setPen(QPen(ZRNamedColors::customGray4(), 2));
    painter.drawRoundedRect(QRectF(32, 120, 116, 32), 4, 4);
    QPainterPath button;
    button.addRoundedRect(QRectF(48, 176, 84, 28), 4, 4);
    painter.fillPath(button, ZRNamedColors::accent1());
    painter.setBrush(ZRNamedColors::customGray8());
    // Without this the circle would be outlined with the pen set for the code field.
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(90, 300), 8, 8);
    return image;
}

QImage animalImage(int number)
{
    const QList<TeamRequest>& animals = ZRSessionTeamConst::arrAnimal();
    QImage image = transparentImage(kAnimalSize, kAnimalSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ZRNamedColors::customGray5());
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, kAnimalSize, kAnimalSize));
    QFont font = painter.font();
    font.setPixelSize(kAnimalSize / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The number is one-based, so animal1 takes the first team. The caller has already checked the
    // range, which at() requires.
    painter.drawText(image.rect(), Qt::AlignCenter, animals.at(number - 1).name.left(1));
    return image;
}

} // namespace

int ZRApplicationImages::animalCount()
{
    return static_cast<int>(ZRSessionTeamConst::arrAnimal().size());
}

QImage ZRApplicationImages::named(const QString& imageName)
{
    if (imageName == QLatin1String("join-session-phone-image"))
        return phoneImage();
    if (imageName == QLatin1String("ic_channel_big"))
        return ZRIconEngine::image(QStringLiteral("ic_receiver_small_colored"), 160, ZRNamedColors::accent1());
    if (imageName.startsWith(kAnimalPrefix)) {
        bool isNumber = false;
        const int number = imageName.mid(kAnimalPrefix.size()).toInt(&isNumber);
        // Comparing with the rebuilt name rejects other spellings of the same number: "animal07"
        // parses as 7 but is not "animal7".
        if (isNumber && number >= 1 && number <= animalCount() && imageName == kAnimalPrefix + QString::number(number))
            return animalImage(number);
    }
    return {};
}
