/*
 * Works out window positions by plain arithmetic on the frames passed in, without touching a
 * window or keeping state.
 */
#include "Freestand/ZRFreestandWindowFrame.h"

QRectF ZRFreestandWindowFrame::savedFrame(const QRect& windowFrame)
{
    return QRectF(windowFrame);
}

std::optional<QPoint> ZRFreestandWindowFrame::restoredPosition(const QRectF& saved, const QSize& size,
                                                               const QList<QRect>& availableScreens)
{
    if (saved.isEmpty())
        return std::nullopt;
    // Takes only the corner from the saved frame; the size is the window's present one.
    const QRect frame(saved.topLeft().toPoint(), size);
    for (const QRect& screen : availableScreens) {
        if (screen.contains(frame))
            return frame.topLeft();
    }
    return std::nullopt;
}

QPoint ZRFreestandWindowFrame::defaultPosition(const QSize& size, const QRect& available)
{
    // A 600 wide strip on a 1920 wide area starting at 0 gets x = 660.
    return {available.x() + qMax(0, (available.width() - size.width()) / 2), available.y() + kTopMargin};
}

QPoint ZRFreestandWindowFrame::sheetPosition(const QRect& stripFrame, const QSize& sheet)
{
    // A sheet wider than the strip overhangs equally: 800 on a strip of 600 at x = 100 starts at
    // 0.
    return {stripFrame.x() + (stripFrame.width() - sheet.width()) / 2, stripFrame.y() + kSheetOffset};
}
