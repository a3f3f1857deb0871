/*
 * Hands a left press to the window system as a window move; other presses, or a window without a
 * native handle, go to QLabel.
 */
#include "UI/ZRDraggableImageView.h"

#include <QMouseEvent>
#include <QWindow>

void ZRDraggableImageView::mousePressEvent(QMouseEvent* event)
{
    QWindow* handle = window()->windowHandle();
    if (event->button() == Qt::LeftButton && handle) {
        handle->startSystemMove();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}
