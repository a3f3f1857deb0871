/*
 * Turns a count into a short text, measures it in the badge font, and places a rounded bubble and
 * its text near the right edge of a cell. The functions are static and keep no state, so a button
 * calls draw() at the end of its own painting with its width and count.
 */
#include "UI/Buttons/ZRButtonBadge.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr double kMinimumWidth = 17;

} // namespace

QString ZRButtonBadge::text(int count)
{
    return count < 100 ? QString::number(count) : QStringLiteral("99+");
}

ZRButtonBadge::Layout ZRButtonBadge::layout(double cellWidth, QSizeF textSize)
{
    const double tw = textSize.width();
    const double th = textSize.height();
    const double b = tw + 5;
    // Short texts are padded to the minimum width. For a text 7 wide, b is 12 and p is 2.5: the
    // badge starts at cellWidth - 24.5 and is 17 wide, the text starts at cellWidth - 18.5. For a
    // text 20 wide, p is 0 and the badge is 25 wide.
    const double p = b < kMinimumWidth ? (kMinimumWidth - b) / 2 : 0;
    return {QRectF(cellWidth - 10 - b - p, 0, std::max(kMinimumWidth, b), th + 5),
            QRectF(cellWidth - tw - 12.5 + p / 2.5, 2.5, b, th)};
}

QFont ZRButtonBadge::font()
{
    QFont font;
    font.setPointSizeF(12);
    return font;
}

void ZRButtonBadge::draw(QPainter& painter, double cellWidth, std::optional<int> count)
{
    // Only a missing count hides the badge; a count of 0 is drawn as "0".
    if (!count)
        return;
    const QString badgeText = text(*count);
    const QFont badgeFont = font();
    const Layout shape = layout(cellWidth, QFontMetricsF(badgeFont).size(0, badgeText));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(shape.badgeRect, kCornerRadius, kCornerRadius);
    painter.fillPath(path, QColor(Qt::blue));
    painter.setFont(badgeFont);
    painter.setPen(Qt::white);
    painter.drawText(shape.textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, badgeText);
    painter.restore();
}
