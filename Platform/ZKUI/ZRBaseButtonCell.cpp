/*
 * Gives button subclasses hover tracking, a size and a shared way to paint. Enter, leave and press
 * events keep the hover flag up to date and ask for a repaint; a subclass reads the flag in its
 * own paintEvent(), picks colours and passes them to paintContent(). The size hint and the
 * painting use the same icon spacing, so the content fits a button of the hinted size.
 */
#include "ZKUI/ZRBaseButtonCell.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kHorizontalPadding = 12;
constexpr int kMinimumHeight = 28;
constexpr int kIconSpacing = 6;
constexpr qreal kCornerRadius = 4;

} // namespace

ZRBaseButtonCell::ZRBaseButtonCell(QWidget* parent)
    : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

ZRBaseButtonCell::ZRBaseButtonCell(const QString& title, QWidget* parent)
    : ZRBaseButtonCell(parent)
{
    setText(title);
}

bool ZRBaseButtonCell::mouseInside() const
{
    return m_mouseInside;
}

bool ZRBaseButtonCell::resetMouseInsideOnHighlight() const
{
    return m_resetMouseInsideOnHighlight;
}

void ZRBaseButtonCell::setResetMouseInsideOnHighlight(bool reset)
{
    m_resetMouseInsideOnHighlight = reset;
}

QSize ZRBaseButtonCell::sizeHint() const
{
    const QFontMetrics metrics(font());
    // An icon 16 wide with a text 50 wide gives 24 + 50 + 16 + 6 = 96; without text the spacing is
    // dropped and the width is 40.
    int width = 2 * kHorizontalPadding + metrics.horizontalAdvance(text());
    if (!icon().isNull())
        width += iconSize().width() + (text().isEmpty() ? 0 : kIconSpacing);
    // The 8 is added before the minimum applies: a content height of 16 gives 28, one of 24 gives
    // 32. The icon height counts even when no icon is set.
    const int height = qMax(kMinimumHeight, qMax(metrics.height(), iconSize().height()) + 8);
    return {width, height};
}

QSize ZRBaseButtonCell::minimumSizeHint() const
{
    return sizeHint();
}

void ZRBaseButtonCell::mouseEntered()
{
}

void ZRBaseButtonCell::mouseExited()
{
}

void ZRBaseButtonCell::paintContent(QPainter& painter, const QColor& fill, const QColor& border,
                                    const QColor& title) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of the 1-wide border line on pixel centres, so it stays
    // sharp and inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, kCornerRadius, kCornerRadius);
    painter.fillPath(path, fill);
    if (border.alpha() > 0) {
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    }

    const QFontMetrics metrics(font());
    const bool hasIcon = !icon().isNull();
    const int textWidth = metrics.horizontalAdvance(text());
    const int iconWidth = hasIcon ? iconSize().width() : 0;
    const int spacing = hasIcon && !text().isEmpty() ? kIconSpacing : 0;
    // In a button 100 wide, an icon of 16, spacing of 6 and text of 50 start at (100 - 72) / 2 =
    // 14, which puts the text at 36. Content wider than the button makes x negative and is cut at
    // both ends.
    int x = (width() - (iconWidth + spacing + textWidth)) / 2;
    if (hasIcon) {
        const QRect iconRect(x, (height() - iconSize().height()) / 2, iconSize().width(), iconSize().height());
        icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
        x += iconWidth + spacing;
    }
    painter.setPen(title);
    painter.setFont(font());
    painter.drawText(QRect(x, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
}

void ZRBaseButtonCell::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // Set before the hook runs, so that mouseEntered() already sees the new state.
    m_mouseInside = true;
    mouseEntered();
    update();
}

void ZRBaseButtonCell::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_mouseInside = false;
    mouseExited();
    update();
}

void ZRBaseButtonCell::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    if (m_resetMouseInsideOnHighlight) {
        // The flag stays false after the release too, until the pointer leaves and enters again.
        m_mouseInside = false;
        update();
    }
}
