#include "Main Window/ZRPresentationWindowLayout.h"

QRectF presentationWindowBounds(const QRectF& toolbarFrame, const QRectF& visibleFrame)
{
    constexpr qreal kGapBelowToolbar = 20;
    constexpr qreal kRightInset = 300;
    return QRectF(toolbarFrame.x(), toolbarFrame.y() + toolbarFrame.height() + kGapBelowToolbar,
                  visibleFrame.x() + visibleFrame.width() - kRightInset, visibleFrame.y() + visibleFrame.height());
}
