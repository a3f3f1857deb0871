#include "AppKit/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect WindowPlacement::centeredFrame(const QSize& frame, const QRect& around, const QRect& available)
{
    QRect placed(QPoint(), frame);
    placed.moveCenter(around.center());
    // The right and bottom edges first, so that the top-left corner wins for a frame that does
    // not fit.
    placed.moveLeft(std::max(std::min(placed.left(), available.right() - placed.width() + 1), available.left()));
    placed.moveTop(std::max(std::min(placed.top(), available.bottom() - placed.height() + 1), available.top()));
    return placed;
}

void WindowPlacement::center(QWidget* window)
{
    if (!window)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect around = parent && parent->isVisible() ? parent->frameGeometry() : available;
    // Before the window is first mapped its frame is not known yet; the window manager adds it.
    const QSize decorations = window->frameGeometry().size() - window->size();
    const QRect frame = centeredFrame(window->size() + decorations, around, available);
    window->move(frame.topLeft());
}

QRect WindowPlacement::cascadedFrame(const QSize& frame, int slot, const QRect& available)
{
    const int offset = slot * kCascadeStep;
    return centeredFrame(frame, available.translated(offset, offset), available);
}

void WindowPlacement::cascade(QWidget* window, int slot, const QScreen& screen)
{
    if (!window)
        return;
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    window->move(cascadedFrame(window->size(), slot, screen.availableGeometry()).topLeft());
}

bool WindowPlacement::keepOnScreen(QWidget* window)
{
    if (!window || !window->isVisible() || !window->screen())
        return false;
    // The window system's frame: the widget's own copy can lag behind the window manager's.
    const QWindow* handle = window->windowHandle();
    const QRect frame = handle ? handle->frameGeometry() : window->frameGeometry();
    const QRect inside = centeredFrame(frame.size(), frame, window->screen()->availableGeometry());
    if (inside.topLeft() == frame.topLeft())
        return true;
    window->move(inside.topLeft());
    return false;
}
