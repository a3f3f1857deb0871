/*
 * Draws a push button by itself, with an icon centred above its title or either one alone.
 * Painting asks for the two frames, shifts them by the paddings and colours them by the pressed
 * and enabled state. The size hint uses the same spacing as the frames, so the two must change
 * together.
 */
#include "UI/Buttons/CustomNSButtonCell.h"

#include "UI/ZRControlGeometry.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRIconEngine.h"

#include <QPainter>

namespace {

constexpr int kImageTitleSpacing = 2;
constexpr int kMargin = 6;

} // namespace

CustomNSButtonCell::CustomNSButtonCell(const QString& title, QWidget* parent)
    : QPushButton(title, parent)
{
    setFlat(true);
    setIconSize({24, 24});
}

double CustomNSButtonCell::imagePaddingLeft() const
{
    return m_imagePaddingLeft;
}

// Padding shifts the drawing inside the button and does not enter sizeHint, so a repaint is
// enough. The same holds for the other three paddings.
void CustomNSButtonCell::setImagePaddingLeft(double padding)
{
    m_imagePaddingLeft = padding;
    update();
}

double CustomNSButtonCell::imagePaddingTop() const
{
    return m_imagePaddingTop;
}

void CustomNSButtonCell::setImagePaddingTop(double padding)
{
    m_imagePaddingTop = padding;
    update();
}

double CustomNSButtonCell::textPaddingLeft() const
{
    return m_textPaddingLeft;
}

void CustomNSButtonCell::setTextPaddingLeft(double padding)
{
    m_textPaddingLeft = padding;
    update();
}

double CustomNSButtonCell::textPaddingTop() const
{
    return m_textPaddingTop;
}

void CustomNSButtonCell::setTextPaddingTop(double padding)
{
    m_textPaddingTop = padding;
    update();
}

QString CustomNSButtonCell::imageName() const
{
    return m_imageName;
}

void CustomNSButtonCell::setImageName(const QString& imageName)
{
    m_imageName = imageName;
    // Having an image or not changes sizeHint, so the layout must be told as well; a repaint alone
    // would keep the old size.
    updateGeometry();
    update();
}

bool CustomNSButtonCell::showsAlternateWhilePressed() const
{
    return m_showsAlternateWhilePressed;
}

void CustomNSButtonCell::setShowsAlternateWhilePressed(bool shows)
{
    m_showsAlternateWhilePressed = shows;
    update();
}

// Centres icon and title as one block. With a height of 60, a 24 pixel icon and a 16 pixel font
// the block is 24 + 2 + 16 = 42 high, so the icon starts at 9. No image name gives an empty frame.
QRectF CustomNSButtonCell::imageFrame() const
{
    if (m_imageName.isEmpty())
        return {};
    const QSizeF size = iconSize();
    const double contentHeight = size.height() + (text().isEmpty() ? 0 : kImageTitleSpacing + fontMetrics().height());
    return {(width() - size.width()) / 2, (height() - contentHeight) / 2, size.width(), size.height()};
}

QRectF CustomNSButtonCell::titleFrame() const
{
    const double textHeight = fontMetrics().height();
    if (m_imageName.isEmpty())
        return {0, (height() - textHeight) / 2, double(width()), textHeight};
    // Follows the icon rather than being centred itself: in the example above the icon ends at 33
    // and the title runs from 35 to 51, leaving 9 below.
    const QRectF image = imageFrame();
    return {0, image.bottom() + kImageTitleSpacing, double(width()), textHeight};
}

QColor CustomNSButtonCell::titleColor() const
{
    if (m_showsAlternateWhilePressed && isDown())
        return ZRNamedColors::primaryDark();
    return isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray();
}

// Matches titleColor except when disabled, where the icon takes a different grey from the text.
QColor CustomNSButtonCell::iconTint() const
{
    if (m_showsAlternateWhilePressed && isDown())
        return ZRNamedColors::primaryDark();
    return isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray5();
}

// Takes the wider of icon and text and adds the margin on both sides. A 50 pixel text 16 high with
// the 24 pixel icon gives 62 by 54; the text alone gives 16 + 12 = 28, just the minimum height.
QSize CustomNSButtonCell::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    int width = textWidth;
    int height = text().isEmpty() ? 0 : fontMetrics().height();
    if (!m_imageName.isEmpty()) {
        width = qMax(width, iconSize().width());
        height += iconSize().height() + (text().isEmpty() ? 0 : kImageTitleSpacing);
    }
    return {width + 2 * kMargin, qMax(28, height + 2 * kMargin)};
}

QSize CustomNSButtonCell::minimumSizeHint() const
{
    return sizeHint();
}

void CustomNSButtonCell::drawImage(QPainter& painter, const QRectF& frame) const
{
    const QIcon image = ZRIconEngine::icon(m_imageName, iconTint());
    image.paint(&painter, ZRControlGeometry::padded(frame, m_imagePaddingLeft, m_imagePaddingTop).toRect());
}

QRectF CustomNSButtonCell::drawTitle(QPainter& painter, const QRectF& frame) const
{
    const QRectF moved = ZRControlGeometry::padded(frame, m_textPaddingLeft, m_textPaddingTop);
    painter.setPen(titleColor());
    painter.setFont(font());
    painter.drawText(moved, Qt::AlignCenter, text());
    return moved;
}

void CustomNSButtonCell::drawContent(QPainter& painter) const
{
    if (!m_imageName.isEmpty())
        drawImage(painter, imageFrame());
    if (!text().isEmpty())
        drawTitle(painter, titleFrame());
}

// Replaces the painting of QPushButton entirely: the base method is not called, so no style
// background or focus frame appears.
void CustomNSButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    drawContent(painter);
}
