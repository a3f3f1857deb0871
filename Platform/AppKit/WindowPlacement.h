#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window opens: centred on its parent window, or on its screen when it has none, and
// kept inside the screen's available area.
class WindowPlacement
{
public:
    // The frame of the given size centred on around, moved into available (its top-left corner
    // first when the frame is larger than available).
    static QRect centeredFrame(const QSize& frame, const QRect& around, const QRect& available);

    // Sizes window from its layout unless someone sized it, then centres it on its parent
    // window or its screen.
    static void center(QWidget* window);

    // How far each window of a set opened together is moved down and right of the one before.
    static constexpr int kCascadeStep = 40;
    // The frame of the given size centred on available, moved slot steps down and right, kept
    // inside available.
    static QRect cascadedFrame(const QSize& frame, int slot, const QRect& available);
    // Sizes window from its layout unless someone sized it, then moves it to its cascaded frame
    // on the screen.
    static void cascade(QWidget* window, int slot, const QScreen& screen);

    // Moves a shown window whose frame has left its screen's available area back inside it.
    // Returns whether the frame was inside already.
    static bool keepOnScreen(QWidget* window);
};
