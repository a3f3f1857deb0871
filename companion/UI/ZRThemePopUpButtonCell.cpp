/*
 * Paints a combo box from an image, the current item's text and a hover flag, without calling the
 * base class's painting. Pointer events still reach QComboBox, so its popup and selection keep
 * working, while enter, leave and press also switch the flag that paintEvent reads. Measuring and
 * drawing both use titleFont, so the size hint fits the text that is shown.
 */
#include "UI/ZRThemePopUpButtonCell.h"

#include "UI/ZRControlGeometry.h"
#include "ZKDataObjects/ZRNamedColors.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr double kCornerRadius = 3;
constexpr int kTitlePointSize = 12;
constexpr int kPadding = 8;

} // namespace

ZRThemePopUpButtonCell::ZRThemePopUpButtonCell(QWidget* parent)
    : QComboBox(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void ZRThemePopUpButtonCell::setImage(const QImage& image)
{
    m_image = image;
    // A new image can change the size hint, so the layout is told as well as the painting.
    updateGeometry();
    update();
}

QFont ZRThemePopUpButtonCell::titleFont() const
{
    QFont titleFont = font();
    titleFont.setPointSize(kTitlePointSize);
    return titleFont;
}

QSize ZRThemePopUpButtonCell::sizeHint() const
{
    const QFontMetrics metrics(titleFont());
    int width = 0;
    // The widest item counts, not the current one, so the hint stays the same when the selection
    // changes. Items 40 and 72 wide with an image 64 wide give 72 + 16 = 88.
    for (int i = 0; i < count(); ++i)
        width = qMax(width, metrics.horizontalAdvance(itemText(i)));
    width = qMax(width, m_image.width());
    return {width + 2 * kPadding, m_image.height() + metrics.height() + kPadding};
}

QSize ZRThemePopUpButtonCell::minimumSizeHint() const
{
    return sizeHint();
}

void ZRThemePopUpButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF frame = size();
    if (m_hoverBackground) {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), frame), kCornerRadius, kCornerRadius);
        painter.fillPath(path, ZRNamedColors::customGray8());
    }
    const QString title = currentText();
    QRectF titleArea(QPointF(0, 0), frame);
    if (!m_image.isNull()) {
        // Opacity goes back to 1 after the image, because the title has its own disabled colour
        // and would otherwise be dimmed twice.
        painter.setOpacity(isEnabled() ? 1.0 : 0.5);
        painter.drawImage(ZRControlGeometry::themePopUpImageRect(frame, m_image.size(), title.isEmpty()), m_image);
        painter.setOpacity(1.0);
        titleArea = ZRControlGeometry::themePopUpTitleArea(frame, m_image.height());
    }
    if (title.isEmpty())
        return;
    painter.setFont(titleFont());
    painter.setPen(isEnabled() ? ZRNamedColors::customTextColor() : ZRNamedColors::customGray());
    const QSizeF textSize = QFontMetricsF(titleFont()).size(0, title);
    painter.drawText(ZRControlGeometry::centredTextRect(titleArea, textSize, 1), Qt::AlignLeft | Qt::AlignTop, title);
}

void ZRThemePopUpButtonCell::enterEvent(QEnterEvent* event)
{
    QComboBox::enterEvent(event);
    setHoverBackground(true);
}

void ZRThemePopUpButtonCell::leaveEvent(QEvent* event)
{
    QComboBox::leaveEvent(event);
    setHoverBackground(false);
}

void ZRThemePopUpButtonCell::mousePressEvent(QMouseEvent* event)
{
    // Highlighting clears the hover look.
    setHoverBackground(false);
    // The flag is cleared before the base class can open the popup. After a press the grey returns
    // only with the next enter event.
    QComboBox::mousePressEvent(event);
}

void ZRThemePopUpButtonCell::setHoverBackground(bool on)
{
    m_hoverBackground = on;
    update();
}
