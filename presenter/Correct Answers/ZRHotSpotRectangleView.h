#pragma once

#include "Correct Answers/ZRHotSpotRectangleViewDelegate.h"
#include "Foundation/WeakDelegate.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

// One correct area over a displayed hot-spot picture: a rectangle the presenter drags, resizes
// by its corners and nudges with the arrow keys; delete asks the overlay to remove it.
//
// Coordinates. The image rectangle is in points of the displayed picture, origin top-left, y
// down. The frame is in the overlay's coordinates with origin bottom-left and y up (the overlay
// has the picture's size); it is the image rectangle grown by a 5-point margin for the corner
// handles: frame = (x - 5, H - y - h - 5, w + 10, h + 10). The frame is kept exactly; the widget's
// geometry is the frame turned into the overlay's y-down pixels.
//
// Selected while it has the keyboard focus (a click, or becomeFirstResponder()); only the selected
// rectangle shows handles and reacts to drags and keys. Every gesture that moves or resizes it
// reports rectangleDidChange; its image rectangle never shrinks below 10 x 10 by a gesture.
class ZRHotSpotRectangleView : public QWidget
{
    Q_OBJECT

public:
    enum class MouseDragMode {
        none = 0,
        move = 1,
        resizeTopRight = 2,
        resizeBottomRight = 3,
        resizeTopLeft = 4,
        resizeBottomLeft = 5
    };

    static constexpr double kMargin = 5;
    // The smallest image rectangle a gesture leaves, in points each way.
    static constexpr double kMinimumImageSide = 10;
    static constexpr double kMaximumAcceleration = 10;

    ZRHotSpotRectangleView(const QRectF& rect, const QSizeF& imageSize, QWidget* parent = nullptr);

    ZRHotSpotRectangleViewDelegate* delegate() const { return m_delegate.get(); }
    template <class Delegate>
    void setDelegate(Delegate* delegate)
    {
        m_delegate.set(delegate);
    }
    QSizeF imageSize() const { return m_imageSize; }
    bool selected() const { return m_selected; }
    MouseDragMode mouseDragMode() const { return m_mouseDragMode; }
    double acceleration() const { return m_acceleration; }

    // The frame, y up, in the overlay's coordinates.
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame);
    // The rectangle in the picture's coordinates, y down.
    QRectF imageRect() const;
    static QRectF frame(const QRectF& forImageRect, const QSizeF& imageSize);
    static QRectF imageRect(const QRectF& forFrame, const QSizeF& imageSize);

    // Takes the keyboard focus and becomes the selected rectangle of its overlay.
    void becomeFirstResponder();
    void resignFirstResponder();
    // Drawn above the other views of the overlay.
    void bringToFront();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The pointer in the frame's own coordinates, y up; none without an overlay.
    std::optional<QPointF> localPoint(const QMouseEvent* event) const;
    void mouseDragged(const QPointF& point);
    void resetCursorRects(const QPointF& point);
    void applyGeometry();
    bool moveOrResize(int key, bool shift);

    WeakDelegate<ZRHotSpotRectangleViewDelegate> m_delegate;
    QSizeF m_imageSize;
    QPointF m_firstMouseDownPoint;
    bool m_selected = false;
    MouseDragMode m_mouseDragMode = MouseDragMode::none;
    double m_acceleration = 1;
    QRectF m_frame;
};
