/*
 * Draws the label entirely with its own painter calls; the size hint, textRect and painting all
 * measure the same font and text, so they have to change together.
 */
#include "UI/ZRPollingLabel.h"

#include "UI/ZRControlGeometry.h"

#include <QPainter>
#include <QPainterPath>

ZRPollingLabel::ZRPollingLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // Plain text matches drawText, which shows any markup in the string literally.
    setTextFormat(Qt::PlainText);
    setText(text);
}

std::optional<QColor> ZRPollingLabel::backgroundColor() const
{
    return m_backgroundColor;
}

void ZRPollingLabel::setBackgroundColor(const std::optional<QColor>& color)
{
    m_backgroundColor = color;
    // The size hint does not depend on the colour, so a repaint is enough.
    update();
}

QRectF ZRPollingLabel::textRect() const
{
    return ZRControlGeometry::pollingLabelTextRect(size(), QFontMetricsF(font()).size(0, text()));
}

QSize ZRPollingLabel::sizeHint() const
{
    // A text 50 wide and 17 high, with radius 20, gives 50 + 40 = 90 by max(28, 31) = 31.
    const QSizeF textSize = QFontMetricsF(font()).size(0, text());
    // Room for the text, its nudge and the rounded ends.
    return {int(textSize.width()) + 2 * int(ZRControlGeometry::kPollingLabelRadius),
            qMax(28, int(textSize.height()) + 14)};
}

QSize ZRPollingLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ZRPollingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_backgroundColor) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), ZRControlGeometry::kPollingLabelRadius,
                            ZRControlGeometry::kPollingLabelRadius);
        painter.fillPath(path, *m_backgroundColor);
    }
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // TextDontClip keeps the text whole even where it is larger than its rectangle.
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text());
}
