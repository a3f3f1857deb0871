/*
 * Grabs the whole screen that a window is on as an image.
 */
#include "ZKDataObjects/ZRScreenshotGenerator.h"

#include <QPixmap>
#include <QScreen>
#include <QWindow>

ZRScreenshotGenerator& ZRScreenshotGenerator::sharedGenerator()
{
    static ZRScreenshotGenerator generator;
    return generator;
}

std::optional<QImage> ZRScreenshotGenerator::screenshot(QWindow* forView) const
{
    QScreen* screen = forView ? forView->screen() : nullptr;
    if (!screen)
        return std::nullopt;
    // Window id 0 stands for the entire screen, not the window of forView.
    const QPixmap picture = screen->grabWindow(0);
    if (picture.isNull())
        return std::nullopt;
    QImage image = picture.toImage();
    image.setDevicePixelRatio(screen->devicePixelRatio());
    return image;
}
