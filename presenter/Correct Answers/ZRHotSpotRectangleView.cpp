/*
 * Draws and edits one rectangle on a picture, keeping its exact position in m_frame and deriving
 * the widget geometry from it. A press selects the rectangle and picks a drag mode from the
 * pointer's position, moves then rebuild the frame, and the release ends the drag and tells the
 * delegate. Arrow keys take a separate path through moveOrResize, with a step that grows while the
 * key repeats. Both paths end in setFrame, which keeps m_frame and the widget geometry in step.
 * Pointer positions are turned into y-up frame coordinates first, so the arithmetic on m_frame
 * needs no flipping.
 */
#include "Correct Answers/ZRHotSpotRectangleView.h"

#include "ZKDataObjects/ZRNamedColors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// A press this close to both edges of a corner resizes; the zone is wider than the painted handle,
// which ends 7.5 points from the edge.
constexpr double kCornerZone = 10;
constexpr double kHandle = 5;
// Inset 2.5 plus half of the 5-point handle is 5, the margin, so each handle is centred on a
// corner of the painted outline.
constexpr double kHandleInset = 2.5;
// 10 + 2 * 5 = 20: the limit is on the frame, which includes the margin on both sides.
const double kMinimumFrameSide = ZRHotSpotRectangleView::kMinimumImageSide + 2 * ZRHotSpotRectangleView::kMargin;

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_Up;
}

bool isDeleteKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

// The four handles, in the view's own coordinates (the same squares whichever way y points).
struct Handles {
    QRectF bottomLeft;
    QRectF topLeft;
    QRectF topRight;
    QRectF bottomRight;
};

// For a 50 x 60 frame, far is 7.5 and the top-right handle starts at (42.5, 52.5).
Handles handles(double width, double height)
{
    const double far = kHandle + kHandleInset;
    return {QRectF(kHandleInset, kHandleInset, kHandle, kHandle), QRectF(kHandleInset, height - far, kHandle, kHandle),
            QRectF(width - far, height - far, kHandle, kHandle), QRectF(width - far, kHandleInset, kHandle, kHandle)};
}

} // namespace

ZRHotSpotRectangleView::ZRHotSpotRectangleView(const QRectF& rect, const QSizeF& imageSize, QWidget* parent)
    : QWidget(parent)
    , m_imageSize(imageSize)
    , m_frame(frame(rect, imageSize))
{
    setObjectName(QStringLiteral("hotSpotRectangle"));
    setFocusPolicy(Qt::ClickFocus);
    // Without tracking, Qt sends move events only while a button is down, and the cursor would not
    // change on hovering over a handle.
    setMouseTracking(true);
    applyGeometry();
}

// Flips y and adds the margin. In a picture 200 high, the image rectangle (20, 30, 40, 50) gives y
// = 200 - 30 - 50 - 5 = 115, so the frame is (15, 115, 50, 60).
QRectF ZRHotSpotRectangleView::frame(const QRectF& forImageRect, const QSizeF& imageSize)
{
    const QRectF& r = forImageRect;
    return {r.x() - kMargin, imageSize.height() - r.y() - r.height() - kMargin, r.width() + 2 * kMargin,
            r.height() + 2 * kMargin};
}

// The exact inverse of frame(): (15, 115, 50, 60) in a picture 200 high gives y = 200 - 115 - 60 +
// 5 = 30 and so (20, 30, 40, 50) again.
QRectF ZRHotSpotRectangleView::imageRect(const QRectF& forFrame, const QSizeF& imageSize)
{
    const QRectF& f = forFrame;
    return {f.x() + kMargin, imageSize.height() - f.y() - f.height() + kMargin, f.width() - 2 * kMargin,
            f.height() - 2 * kMargin};
}

QRectF ZRHotSpotRectangleView::imageRect() const
{
    return imageRect(m_frame, m_imageSize);
}

void ZRHotSpotRectangleView::setFrame(const QRectF& frame)
{
    m_frame = frame;
    applyGeometry();
}

// toRect() rounds to whole pixels, so the geometry must not be read back into m_frame, or rounding
// errors would build up over a drag. The frame (15, 115, 50, 60) in a picture 200 high has its top
// at 200 - 115 - 60 = 25.
void ZRHotSpotRectangleView::applyGeometry()
{
    const double top = m_imageSize.height() - m_frame.y() - m_frame.height();
    setGeometry(QRectF(m_frame.x(), top, m_frame.width(), m_frame.height()).toRect());
    update();
}

// Deselects the siblings directly instead of relying on their focus-out events, because setFocus()
// moves the focus at once only in an active window. This keeps at most one rectangle selected.
void ZRHotSpotRectangleView::becomeFirstResponder()
{
    if (QWidget* overlay = parentWidget()) {
        for (auto* other : overlay->findChildren<ZRHotSpotRectangleView*>(Qt::FindDirectChildrenOnly)) {
            if (other != this)
                other->resignFirstResponder();
        }
    }
    m_selected = true;
    bringToFront();
    setFocus(Qt::OtherFocusReason);
    update();
}

void ZRHotSpotRectangleView::resignFirstResponder()
{
    if (!m_selected)
        return;
    m_selected = false;
    unsetCursor();
    update();
}

void ZRHotSpotRectangleView::bringToFront()
{
    if (parentWidget())
        raise();
}

void ZRHotSpotRectangleView::focusOutEvent(QFocusEvent* event)
{
    // A window that goes to the background keeps its selection, as a first responder stays.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        resignFirstResponder();
    QWidget::focusOutEvent(event);
}

void ZRHotSpotRectangleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, width(), height());
    const QRectF outline = bounds.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.setPen(QPen(ZRNamedColors::hotspotShapeBorderColor(), 1));
    painter.setBrush(ZRNamedColors::hotspotShapeFillColor());
    painter.drawRect(outline);
    if (!m_selected)
        return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const Handles corners = handles(width(), height());
    for (const QRectF& handle : {corners.bottomLeft, corners.topLeft, corners.topRight, corners.bottomRight})
        painter.drawRect(handle);
}

// Goes through the overlay's coordinates and subtracts the exact frame origin, so the rounding of
// the widget's geometry does not enter the result.
std::optional<QPointF> ZRHotSpotRectangleView::localPoint(const QMouseEvent* event) const
{
    if (!parentWidget())
        return std::nullopt;
    const QPointF inOverlay = mapToParent(event->position());
    const double overlayY = m_imageSize.height() - inOverlay.y();
    return QPointF(inOverlay.x() - m_frame.x(), overlayY - m_frame.y());
}

void ZRHotSpotRectangleView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Selection comes first because mouseDragged ignores a rectangle that is not selected.
    becomeFirstResponder();
    const std::optional<QPointF> point = localPoint(event);
    if (!point)
        return;
    const double w = m_frame.width();
    const double h = m_frame.height();
    const double px = point->x();
    const double py = point->y();
    // The zones include their limits and are tried in this order, so where they meet the first
    // match wins: in a 20 x 20 frame the point (10, 10) resizes the top right.
    if (px >= w - kCornerZone && py >= h - kCornerZone)
        m_mouseDragMode = MouseDragMode::resizeTopRight;
    else if (px >= w - kCornerZone && py <= kCornerZone)
        m_mouseDragMode = MouseDragMode::resizeBottomRight;
    else if (px <= kCornerZone && py >= h - kCornerZone)
        m_mouseDragMode = MouseDragMode::resizeTopLeft;
    else if (px <= kCornerZone && py <= kCornerZone)
        m_mouseDragMode = MouseDragMode::resizeBottomLeft;
    else
        m_mouseDragMode = MouseDragMode::move;
    m_firstMouseDownPoint = *point;
}

void ZRHotSpotRectangleView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const std::optional<QPointF> point = localPoint(event);
    if (!point)
        return;
    if (event->buttons() & Qt::LeftButton)
        mouseDragged(*point);
    else
        resetCursorRects(*point);
}

// The point is relative to the current frame, so after a move the pointer is back at
// m_firstMouseDownPoint. That is why dx and dy are steps since the last event and the press point
// is not updated.
void ZRHotSpotRectangleView::mouseDragged(const QPointF& point)
{
    if (!m_selected || m_mouseDragMode == MouseDragMode::none)
        return;
    const double dx = point.x() - m_firstMouseDownPoint.x();
    const double dy = point.y() - m_firstMouseDownPoint.y();
    const double ox = m_frame.x();
    const double oy = m_frame.y();
    const double w = m_frame.width();
    const double h = m_frame.height();
    QRectF frame = m_frame;
    switch (m_mouseDragMode) {
    case MouseDragMode::move:
        frame = QRectF(ox + dx, oy + dy, w, h);
        break;
    case MouseDragMode::resizeTopRight:
        // The origin stays and the image rectangle's corner follows the pointer: a point at x = 60
        // gives a frame 65 wide, whose image part ends at 60.
        frame = QRectF(ox, oy, point.x() + kMargin, point.y() + kMargin);
        break;
    case MouseDragMode::resizeBottomRight:
        // The bottom edge moves by dy and the height gives up the same amount, so the top edge
        // stays at oy + h.
        frame = QRectF(ox, oy + dy, point.x() + kMargin, h - dy);
        break;
    case MouseDragMode::resizeTopLeft:
        frame = QRectF(ox + dx, oy, w - dx, point.y() + kMargin);
        break;
    case MouseDragMode::resizeBottomLeft:
        frame = QRectF(ox + dx, oy + dy, w - dx, h - dy);
        break;
    case MouseDragMode::none:
        return;
    }
    frame.setWidth(std::max(frame.width(), kMinimumFrameSide));
    frame.setHeight(std::max(frame.height(), kMinimumFrameSide));
    setFrame(frame);
}

void ZRHotSpotRectangleView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_mouseDragMode != MouseDragMode::none) {
        // Cleared before the delegate is called, so it sees a finished gesture. A press sets a
        // mode even if no movement follows, so a plain click is reported too.
        m_mouseDragMode = MouseDragMode::none;
        if (ZRHotSpotRectangleViewDelegate* delegate = m_delegate.get())
            delegate->rectangleDidChange(this);
    }
}

void ZRHotSpotRectangleView::resetCursorRects(const QPointF& point)
{
    if (!m_selected) {
        unsetCursor();
        return;
    }
    const Handles corners = handles(m_frame.width(), m_frame.height());
    // The point is y up, as are the handles here. Opposite corners share a diagonal and therefore
    // a cursor shape.
    if (corners.bottomLeft.contains(point) || corners.topRight.contains(point))
        setCursor(Qt::SizeBDiagCursor);
    else if (corners.topLeft.contains(point) || corners.bottomRight.contains(point))
        setCursor(Qt::SizeFDiagCursor);
    else
        unsetCursor();
}

void ZRHotSpotRectangleView::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    if (!m_selected)
        return;
    const int key = event->key();
    // Only a repeating arrow key speeds up: the first press moves 1 point, the repeats 2, 3 and so
    // on up to 10. Any other key event sets the step back to 1.
    if (event->isAutoRepeat() && isArrowKey(key))
        m_acceleration = std::min(m_acceleration + 1, kMaximumAcceleration);
    else
        m_acceleration = 1;
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    if (!shift && isDeleteKey(key)) {
        if (ZRHotSpotRectangleViewDelegate* delegate = m_delegate.get())
            delegate->removeRectangle(this);
        // Nothing may touch the rectangle after this call, since the delegate may be disposing of
        // it.
        return;
    }
    if (!moveOrResize(key, shift))
        return;
    if (ZRHotSpotRectangleViewDelegate* delegate = m_delegate.get())
        delegate->rectangleDidChange(this);
}

// Returns false for a key it does not handle, leaving the frame alone; true means the frame was
// set, even if the limits left it unchanged.
bool ZRHotSpotRectangleView::moveOrResize(int key, bool shift)
{
    const double a = m_acceleration;
    double x = m_frame.x();
    double y = m_frame.y();
    double w = m_frame.width();
    double h = m_frame.height();
    if (shift) {
        // Resizes keeping the top-left corner where it is.
        if (key == Qt::Key_Left) {
            // The inner min keeps a frame that is already below the minimum from growing: 22 less
            // 5 stops at 20, while 14 stays 14.
            w = std::max(w - a, std::min(w, kMinimumFrameSide));
        } else if (key == Qt::Key_Right) {
            w += a;
        } else if (key == Qt::Key_Down) {
            h += a;
            y -= a;
        } else if (key == Qt::Key_Up) {
            const double shrunk = std::max(h - a, std::min(h, kMinimumFrameSide));
            // Raising y by the height lost keeps the top edge still: height 23 with step 10
            // shrinks to 20, and y rises by 3.
            y += h - shrunk;
            h = shrunk;
        } else {
            return false;
        }
    } else if (key == Qt::Key_Left) {
        x -= a;
    } else if (key == Qt::Key_Right) {
        x += a;
    } else if (key == Qt::Key_Down) {
        y -= a;
    } else if (key == Qt::Key_Up) {
        y += a;
    } else {
        return false;
    }
    const double W = m_imageSize.width();
    const double H = m_imageSize.height();
    // The frame may overhang the picture by its margin, so the image rectangle can reach the very
    // edge. Moving a 40-wide frame from x = 62 by 10 in a picture 100 wide would end at 112, past
    // 105, so x becomes 65 and the image part ends at 100.
    if (x < -kMargin) {
        x = -kMargin;
        w = m_frame.width();
    }
    if (y < -kMargin) {
        y = -kMargin;
        h = m_frame.height();
    }
    if (x + w > W + kMargin) {
        x = W + kMargin - m_frame.width();
        w = m_frame.width();
    }
    if (y + h > H + kMargin) {
        y = H + kMargin - m_frame.height();
        h = m_frame.height();
    }
    setFrame(QRectF(x, y, w, h));
    return true;
}
