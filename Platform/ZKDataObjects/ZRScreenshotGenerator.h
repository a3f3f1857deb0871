#pragma once

#include <QImage>

#include <optional>

class QWindow;

// Pictures of the screen.
class ZRScreenshotGenerator
{
public:
    static ZRScreenshotGenerator& sharedGenerator();

    // The whole screen that shows forView, carrying that screen's device pixel ratio. None
    // without a view or screen, or where the window system gives no picture (the offscreen
    // platform gives none). Main thread.
    std::optional<QImage> screenshot(QWindow* forView) const;
};
