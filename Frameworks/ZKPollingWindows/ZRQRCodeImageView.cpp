/*
 * Paints a QR code centred on a white square area and tells layouts how much room that needs.
 * withMargins goes from image side to view side and imageRect goes back, both by the ratio 21 to
 * 29, so a change to one must be made in the other.
 */
#include "ZKPollingWindows/ZRQRCodeImageView.h"

#include <QPainter>

#include <algorithm>

namespace {

// The smallest QR code is 21 modules wide; a margin of 4 / 21 of the image's side on each side is
// four modules or more for every code.
constexpr int kModulesOfSmallestCode = 21;
constexpr int kMarginModules = 4;
constexpr int kSmallestShownSide = 160;

// Multiplies before dividing to keep integer precision: 280 gives 280 * 29 / 21 = 386, and 160
// gives 220.
int withMargins(int imageSide)
{
    return imageSide * (kModulesOfSmallestCode + 2 * kMarginModules) / kModulesOfSmallestCode;
}

} // namespace

ZRQRCodeImageView::ZRQRCodeImageView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ZRQRCodeImageView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

// Sides below 160 are raised to it, so the size hint never falls under the minimum size hint.
// updateGeometry makes the layout read the new hint.
void ZRQRCodeImageView::setShownSide(int side)
{
    m_shownSide = std::max(side, kSmallestShownSide);
    updateGeometry();
}

// The shorter dimension decides: a 400 by 300 view gives 300 * 21 / 29 = 217, leaving about 41
// pixels on the tighter sides. Rounding down can lose a pixel, as a view of 386 shows 279 rather
// than 280.
QRect ZRQRCodeImageView::imageRect() const
{
    const int square = std::min(width(), height());
    const int side = square * kModulesOfSmallestCode / (kModulesOfSmallestCode + 2 * kMarginModules);
    QRect rect(0, 0, side, side);
    rect.moveCenter(this->rect().center());
    return rect;
}

QSize ZRQRCodeImageView::sizeHint() const
{
    return {withMargins(m_shownSide), withMargins(m_shownSide)};
}

QSize ZRQRCodeImageView::minimumSizeHint() const
{
    return {withMargins(kSmallestShownSide), withMargins(kSmallestShownSide)};
}

void ZRQRCodeImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // White goes under the whole view first, so the margin stays white under any palette, also
    // when there is no image.
    painter.fillRect(rect(), Qt::white);
    if (m_image.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(), m_image);
}
