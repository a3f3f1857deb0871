/*
 * Lays out and paints a ribbon button with a picture or named icon above its title. sizeHint(),
 * imageFrame() and titleFrame() share the same image size, spacing and font height, so a change to
 * one must be matched in the others. The paddings shift the finished frames only while painting
 * and don't enter the size hint, so their setters just repaint. The mouse handlers keep a hover
 * flag that paintEvent() turns into a background.
 */
#include "UI/Buttons/ZRRibbonButtonCell.h"

#include "UI/Buttons/ZRButtonBadge.h"
#include "UI/ZRControlGeometry.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKUI/ZRIconEngine.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kImageTitleSpacing = 2;
constexpr int kMargin = 6;

} // namespace

ZRRibbonButtonCell::ZRRibbonButtonCell(const QString& title, QWidget* parent)
    : ZRBaseButtonCell(title, parent)
{
    // imageSize() falls back to this size whenever no picture is set, so it also feeds the size
    // hint and both frames.
    setIconSize({24, 24});
}

double ZRRibbonButtonCell::imagePaddingLeft() const
{
    return m_imagePaddingLeft;
}

void ZRRibbonButtonCell::setImagePaddingLeft(double padding)
{
    m_imagePaddingLeft = padding;
    update();
}

double ZRRibbonButtonCell::imagePaddingTop() const
{
    return m_imagePaddingTop;
}

void ZRRibbonButtonCell::setImagePaddingTop(double padding)
{
    m_imagePaddingTop = padding;
    update();
}

double ZRRibbonButtonCell::textPaddingLeft() const
{
    return m_textPaddingLeft;
}

void ZRRibbonButtonCell::setTextPaddingLeft(double padding)
{
    m_textPaddingLeft = padding;
    update();
}

double ZRRibbonButtonCell::textPaddingTop() const
{
    return m_textPaddingTop;
}

void ZRRibbonButtonCell::setTextPaddingTop(double padding)
{
    m_textPaddingTop = padding;
    update();
}

std::optional<int> ZRRibbonButtonCell::badgeCount() const
{
    return m_badgeCount;
}

void ZRRibbonButtonCell::setBadgeCount(std::optional<int> count)
{
    m_badgeCount = count;
}

QString ZRRibbonButtonCell::imageName() const
{
    return m_imageName;
}

void ZRRibbonButtonCell::setImageName(const QString& imageName)
{
    m_imageName = imageName;
    // The name takes part in sizeHint(), so the layout has to be told as well as the painting.
    updateGeometry();
    update();
}

QImage ZRRibbonButtonCell::image() const
{
    return m_image;
}

void ZRRibbonButtonCell::setImage(const QImage& image)
{
    m_image = image;
    updateGeometry();
    update();
}

bool ZRRibbonButtonCell::isBordered() const
{
    return m_bordered;
}

void ZRRibbonButtonCell::setBordered(bool bordered)
{
    m_bordered = bordered;
    update();
}

bool ZRRibbonButtonCell::showsHoverBackground() const
{
    return m_showsHoverBackground;
}

QColor ZRRibbonButtonCell::hoverBackgroundColor() const
{
    // The strong grey, lightened so that the dark title stays readable on it.
    QColor color = ZRNamedColors::customGray8();
    color.setAlphaF(0.15f);
    return color;
}

// Colours the title and also the named icon, so both turn grey together when the button is
// disabled.
QColor ZRRibbonButtonCell::titleColor() const
{
    return isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray();
}

QSize ZRRibbonButtonCell::sizeHint() const
{
    int width = fontMetrics().horizontalAdvance(text());
    int height = text().isEmpty() ? 0 : fontMetrics().height();
    if (!m_imageName.isEmpty()) {
        const QSize image = imageSize().toSize();
        width = qMax(width, image.width());
        height += image.height() + (text().isEmpty() ? 0 : kImageTitleSpacing);
    }
    // With a 24-pixel icon and a title 16 high, the height is 16 + 24 + 2 + 12 = 54. A title 14
    // high without an icon would give 26 and is raised to 28.
    return {width + 2 * kMargin, qMax(28, height + 2 * kMargin)};
}

QSize ZRRibbonButtonCell::minimumSizeHint() const
{
    // The natural size is also the smallest, so a layout doesn't squeeze the button until its
    // title is cut.
    return sizeHint();
}

void ZRRibbonButtonCell::mouseEntered()
{
    m_showsHoverBackground = true;
}

void ZRRibbonButtonCell::mouseExited()
{
    m_showsHoverBackground = false;
}

void ZRRibbonButtonCell::mousePressEvent(QMouseEvent* event)
{
    ZRBaseButtonCell::mousePressEvent(event);
    // Cleared after the base handler, so the flag ends up false whatever that handler did. It
    // stays false until mouseEntered() is called again, even if the pointer remains over the
    // button.
    m_showsHoverBackground = false;
    update();
}

// A picture's pixel ratio is divided out: 48 by 48 pixels at a ratio of 2 count as 24 by 24.
QSizeF ZRRibbonButtonCell::imageSize() const
{
    // A picture is drawn at its own size, the named icon at the icon size.
    return m_image.isNull() ? QSizeF(iconSize()) : m_image.deviceIndependentSize();
}

QRectF ZRRibbonButtonCell::imageFrame() const
{
    const QSizeF size = imageSize();
    // Icon, spacing and title are centred as one block. In a button 60 high with a 24-pixel icon
    // and a title 16 high, the block is 42 high, the icon starts at 9 and the title at 35, leaving
    // 9 below.
    const double contentHeight = size.height() + (text().isEmpty() ? 0 : kImageTitleSpacing + fontMetrics().height());
    return {(width() - size.width()) / 2, (height() - contentHeight) / 2, size.width(), size.height()};
}

QRectF ZRRibbonButtonCell::titleFrame() const
{
    const double textHeight = fontMetrics().height();
    if (m_imageName.isEmpty())
        return {0, (height() - textHeight) / 2, double(width()), textHeight};
    return {0, imageFrame().bottom() + kImageTitleSpacing, double(width()), textHeight};
}

void ZRRibbonButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_showsHoverBackground) {
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), kHoverCornerRadius, kHoverCornerRadius);
        painter.fillPath(path, hoverBackgroundColor());
    }
    if (m_bordered) {
        QPainterPath outline;
        // Moved in by half a pixel so that the one-pixel pen, which straddles the path, stays
        // inside the widget instead of being cut at its edge.
        outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kHoverCornerRadius, kHoverCornerRadius);
        painter.strokePath(outline, QPen(ZRNamedColors::customGray4(), 1));
    }
    const QRectF imageRect = ZRControlGeometry::padded(imageFrame(), m_imagePaddingLeft, m_imagePaddingTop);
    if (!m_image.isNull()) {
        painter.drawImage(imageRect, m_image);
    } else if (!m_imageName.isEmpty()) {
        // The icon is requested at each paint in the current title colour, so a change of the
        // enabled state needs no stored icon to be replaced.
        const QIcon image = ZRIconEngine::icon(m_imageName, titleColor());
        image.paint(&painter, imageRect.toRect());
    }
    painter.setPen(titleColor());
    painter.drawText(ZRControlGeometry::padded(titleFrame(), m_textPaddingLeft, m_textPaddingTop), Qt::AlignCenter,
                     text());
    // Drawn last so that the badge lies over the icon and title.
    ZRButtonBadge::draw(painter, width(), m_badgeCount);
}
