/*
 * Sets up a window that stays on top without taking focus, and paints its card. The margins and
 * the card use the same inset, so laid-out children stay inside the card.
 */
#include "UI/ZRFloatingWindow.h"

#include "UI/ZRControlGeometry.h"

#include <QPainter>
#include <QPainterPath>

ZRFloatingWindow::ZRFloatingWindow(QWidget* parent, Qt::WindowFlags)
    : QWidget(parent, floatingFlags())
{
    // Keeps the margin and the area outside the rounded corners see-through; otherwise they would
    // show as an opaque frame.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::NoFocus);
    const int margin = int(ZRControlGeometry::kFloatingCardInset);
    setContentsMargins(margin, margin, margin, margin);
}

Qt::WindowFlags ZRFloatingWindow::floatingFlags()
{
    // The constructor passes these flags in place of the requested ones.
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

void ZRFloatingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(ZRControlGeometry::floatingCardRect(size()), ZRControlGeometry::kFloatingCardRadius,
                        ZRControlGeometry::kFloatingCardRadius);
    painter.fillPath(path, Qt::white);
    painter.setPen(QPen(QColor(Qt::lightGray), 1));
    painter.drawPath(path);
}
