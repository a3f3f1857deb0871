/*
 * Paints a button as one filled path with selectable round corners, then puts the content on top,
 * either through the base cell or in a fixed layout of image and title. The setters store a value
 * and ask for a repaint; painting reads the fill, corners and enabled state afresh. The geometry
 * helpers are static and depend on their arguments and the class constants alone.
 */
#include "Freestand/ZRFreestandPollingButtonCell.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QFontMetricsF>
#include <QPainter>

ZRFreestandPollingButtonCell::ZRFreestandPollingButtonCell(QWidget* parent)
    : ZRBaseButtonCell(parent)
    , m_fillColor(ZRNamedColors::accent1())
    , m_hoverColor(ZRNamedColors::accent1Hover())
{
    setResetMouseInsideOnHighlight(false);
}

ZRFreestandPollingButtonCell::ZRFreestandPollingButtonCell(const QString& title, QWidget* parent)
    : ZRFreestandPollingButtonCell(parent)
{
    setText(title);
}

void ZRFreestandPollingButtonCell::setFillColor(const QColor& color)
{
    m_fillColor = color;
    update();
}

void ZRFreestandPollingButtonCell::setHoverColor(const std::optional<QColor>& color)
{
    m_hoverColor = color;
    update();
}

void ZRFreestandPollingButtonCell::setCorners(Corners corners)
{
    m_corners = corners;
    update();
}

void ZRFreestandPollingButtonCell::setCustomDrawingNeeded(bool needed)
{
    m_customDrawingNeeded = needed;
    update();
}

QColor ZRFreestandPollingButtonCell::currentFill() const
{
    // Without a hover colour the normal fill stays, even with the mouse inside.
    return mouseInside() && m_hoverColor ? *m_hoverColor : m_fillColor;
}

// Walks the outline clockwise from just right of the top left corner. Qt measures arc angles
// counter-clockwise from three o'clock, so each sweep of -90 turns clockwise: the top right arc
// runs from 90 to 0 degrees. A square corner is a plain line to the corner point.
QPainterPath ZRFreestandPollingButtonCell::shapePath(const QRectF& bounds, Corners corners)
{
    const qreal x = bounds.x();
    const qreal y = bounds.y();
    const qreal maxX = bounds.right();
    const qreal maxY = bounds.bottom();
    const qreal r = kCornerRadius;
    const qreal d = 2 * r;
    QPainterPath path;
    path.moveTo(x + r, y);
    if (corners.topRight) {
        path.lineTo(maxX - r, y);
        path.arcTo(QRectF(maxX - d, y, d, d), 90, -90);
    } else {
        path.lineTo(maxX, y);
    }
    if (corners.bottomRight) {
        path.lineTo(maxX, maxY - r);
        path.arcTo(QRectF(maxX - d, maxY - d, d, d), 0, -90);
    } else {
        path.lineTo(maxX, maxY);
    }
    if (corners.bottomLeft) {
        path.lineTo(x + r, maxY);
        path.arcTo(QRectF(x, maxY - d, d, d), 270, -90);
    } else {
        path.lineTo(x, maxY);
    }
    if (corners.topLeft) {
        path.lineTo(x, y + r);
        path.arcTo(QRectF(x, y, d, d), 180, -90);
    } else {
        path.lineTo(x, y);
        // The path began at x + r, so a square top left corner needs this last stretch along the
        // top edge.
        path.lineTo(x + r, y);
    }
    path.closeSubpath();
    return path;
}

qreal ZRFreestandPollingButtonCell::customImageOpacity() const
{
    return isEnabled() ? 1.0 : 0.5;
}

QRectF ZRFreestandPollingButtonCell::customImageRect(const QSizeF& imageSize, qreal cellHeight)
{
    // Centred vertically: a 20-pixel image in a cell 36 high starts at y = 8.
    return {kImageX, (cellHeight - imageSize.height()) * 0.5, imageSize.width(), imageSize.height()};
}

QRectF ZRFreestandPollingButtonCell::customTitleRect(qreal imageWidth, qreal titleHeight, qreal cellHeight)
{
    // An image 20 wide puts the title at x = 20 + 24 + 4 = 48.
    return {imageWidth + kImageX + kTitleGap, (cellHeight - titleHeight) * 0.5, kTitleWidth, cellHeight};
}

void ZRFreestandPollingButtonCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shapePath(QRectF(rect()), m_corners), currentFill());
    if (m_customDrawingNeeded)
        drawCustomContent(painter);
    else
        paintContent(painter, Qt::transparent, Qt::transparent, isEnabled() ? Qt::white : QColor(255, 255, 255, 150));
}

void ZRFreestandPollingButtonCell::drawCustomContent(QPainter& painter) const
{
    const qreal cellHeight = height();
    const QSize image = iconSize();
    const QRectF imageRect = customImageRect(QSizeF(image), cellHeight);
    // Saving and restoring the painter keeps the reduced opacity to the image, so the title of a
    // disabled button is still drawn at full strength.
    painter.save();
    painter.setOpacity(customImageOpacity());
    icon().paint(&painter, imageRect.toRect());
    painter.restore();
    if (text().isEmpty())
        return;
    const QFont titleFont = font();
    const QFontMetricsF metrics(titleFont);
    // Measured with the same width and wrapping as the drawing below, so a title that wraps to two
    // lines is centred by its real height.
    const QRectF measured = metrics.boundingRect(QRectF(0, 0, kTitleWidth, cellHeight), Qt::TextWordWrap, text());
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    painter.drawText(customTitleRect(image.width(), measured.height(), cellHeight), Qt::TextWordWrap, text());
}
