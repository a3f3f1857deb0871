/*
 * Scales a kept rectangle from image size to display size, each axis on its own.
 */
#include "ZKDataObjects/ZRHotSpotRectangleShape.h"

std::optional<QRectF> ZRHotSpotRectangleShape::rect() const
{
    // An empty size would mean dividing by zero or collapsing the rectangle, so it is returned
    // unscaled.
    if (!m_rect || m_imageSize.isEmpty() || m_displaySize.isEmpty())
        return m_rect;
    // Image 100x100 shown at 200x50 turns (10, 20, 30, 40) into (20, 10, 60, 20).
    const double sx = m_displaySize.width() / m_imageSize.width();
    const double sy = m_displaySize.height() / m_imageSize.height();
    return QRectF(m_rect->x() * sx, m_rect->y() * sy, m_rect->width() * sx, m_rect->height() * sy);
}
