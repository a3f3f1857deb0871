#include "Freestand/ZRFreestandStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Dashboard/ZRDashboardViewController.h"
#include "Freestand/ZRFreestandFloatingWindow.h"

void registerFreestandStoryboard(const ZRFreestandViewController::Services& services)
{
    const QString window = QStringLiteral("freestandWindowController");
    Storyboard::registerController(ZRDashboardViewController::kFreestandStoryboardName, window, [services] {
        auto controller = std::make_unique<WindowController>(new ZRFreestandFloatingWindow(*services.center));
        auto* strip = new ZRFreestandViewController(services);
        controller->setContentViewController(strip);
        strip->placeWindow();
        return controller;
    });
    Storyboard::setInitialController(ZRDashboardViewController::kFreestandStoryboardName, window);
}
