#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

// A rectangular correct area of a hot-spot picture. The rectangle is kept in the coordinates of
// imageSize; rect() reads it scaled to displaySize when both sizes are set, so an editor that shows the
// picture at another size sets displaySize and reads rect() in its own coordinates.
class ZRHotSpotRectangleShape
{
public:
    ZRHotSpotRectangleShape() = default;
    ZRHotSpotRectangleShape(const QRectF& rect, const QSizeF& imageSize)
        : m_rect(rect)
        , m_imageSize(imageSize)
    {
    }

    std::optional<QRectF> rect() const;
    // Sets the rectangle in the coordinates of imageSize.
    void setRect(std::optional<QRectF> rect) { m_rect = rect; }
    // The rectangle as kept, in the coordinates of imageSize.
    std::optional<QRectF> imageRect() const { return m_rect; }

    QSizeF imageSize() const { return m_imageSize; }
    void setImageSize(const QSizeF& size) { m_imageSize = size; }
    QSizeF displaySize() const { return m_displaySize; }
    void setDisplaySize(const QSizeF& size) { m_displaySize = size; }

    friend bool operator==(const ZRHotSpotRectangleShape&, const ZRHotSpotRectangleShape&) = default;

private:
    std::optional<QRectF> m_rect;
    QSizeF m_imageSize;
    QSizeF m_displaySize;
};
