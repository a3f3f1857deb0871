#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>

// Where the strip's window goes. The stored frame is the window's top-left corner on the screen
// and its size; screen coordinates here grow downwards, so a window's top edge is its y, which
// is what the y-up "y + height" of the stored frame stands for.
class ZRFreestandWindowFrame
{
public:
    // Below the top of the screen, so the strip never covers its centre when first shown.
    static constexpr int kTopMargin = 24;
    // Sheets open below the strip's top bar.
    static constexpr int kSheetOffset = 54;

    static QRectF savedFrame(const QRect& windowFrame);
    // The saved corner, when a window of the given size there lies wholly on one of the screens'
    // available areas; none for an empty saved frame.
    static std::optional<QPoint> restoredPosition(const QRectF& saved, const QSize& size,
                                                  const QList<QRect>& availableScreens);
    // Centred along the top of the available area; at its left edge when it is narrower.
    static QPoint defaultPosition(const QSize& size, const QRect& available);
    // A sheet of the given size on a strip with the given frame: centred, below the top bar.
    static QPoint sheetPosition(const QRect& stripFrame, const QSize& sheet);
};
