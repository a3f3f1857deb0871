/*
 * Draws the round status badges in code instead of loading them from files. The public lookup maps
 * a name to a colour and a mark, and drawn paints a filled disc with the white mark on top. Mark
 * coordinates are fractions of the side, so they follow kSide if it changes.
 */
#include "ZKPollingWindows/ZRResponseStatusImages.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Mark { check, cross, dash };

QImage drawn(const QColor& fill, Mark mark, qreal devicePixelRatio)
{
    // The pixel count grows with the ratio while the logical side stays 20: a ratio of 2 gives 40
    // pixels, 1.25 gives 25.
    const int pixels = qRound(ZRResponseStatusImages::kSide * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // Must precede the painter, which then works in logical units from 0 to 20. Without it the
    // badge would fill only a corner of a high-density image.
    image.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialised pixels, so the corners outside the disc need clearing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = ZRResponseStatusImages::kSide;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.setPen(QPen(Qt::white, side / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With the disc's brush still set, drawPath would also fill the area enclosed by the open
    // check mark.
    painter.setBrush(Qt::NoBrush);
    switch (mark) {
    case Mark::check: {
        QPainterPath path;
        path.moveTo(side * 0.28, side * 0.52);
        path.lineTo(side * 0.44, side * 0.68);
        path.lineTo(side * 0.73, side * 0.36);
        painter.drawPath(path);
        break;
    }
    case Mark::cross:
        painter.drawLine(QPointF(side * 0.33, side * 0.33), QPointF(side * 0.67, side * 0.67));
        painter.drawLine(QPointF(side * 0.67, side * 0.33), QPointF(side * 0.33, side * 0.67));
        break;
    case Mark::dash:
        painter.drawLine(QPointF(side * 0.3, side * 0.5), QPointF(side * 0.7, side * 0.5));
        break;
    }
    return image;
}

} // namespace

QImage ZRResponseStatusImages::named(const QString& name, qreal devicePixelRatio)
{
    if (name == u"correct_response")
        return drawn(QColor(0x1e, 0x7d, 0x32), Mark::check, devicePixelRatio);
    if (name == u"incorrect_response")
        return drawn(QColor(0xc6, 0x28, 0x28), Mark::cross, devicePixelRatio);
    if (name == u"no_response")
        return drawn(QColor(0x9e, 0xa3, 0xa8), Mark::dash, devicePixelRatio);
    return {};
}
