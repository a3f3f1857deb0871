/*
 * Computes two neighbouring areas under the toolbar from the same gap and inset, so PowerPoint's
 * right edge is also the task pane's left edge.
 */
#include "Main Window/ZRPresentationWindowLayout.h"

namespace {

constexpr qreal kGapBelowToolbar = 20;
constexpr qreal kRightInset = 300;

} // namespace

QRectF taskPaneColumn(const QRectF& toolbarFrame, const QRectF& visibleFrame)
{
    const qreal top = toolbarFrame.y() + toolbarFrame.height() + kGapBelowToolbar;
    // With a toolbar 80 high at y 0 and a visible area of 1440 by 900 at the origin, this gives x
    // 1140, y 100, width 300, height 800.
    return QRectF(visibleFrame.x() + visibleFrame.width() - kRightInset, top, kRightInset,
                  visibleFrame.y() + visibleFrame.height() - top);
}

QRectF presentationWindowBounds(const QRectF& toolbarFrame, const QRectF& visibleFrame)
{
    return QRectF(toolbarFrame.x(), toolbarFrame.y() + toolbarFrame.height() + kGapBelowToolbar,
                  visibleFrame.x() + visibleFrame.width() - kRightInset, visibleFrame.y() + visibleFrame.height());
}
