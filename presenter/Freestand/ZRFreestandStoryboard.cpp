/*
 * Puts a factory for the strip's window into the storyboard registry and makes it the initial
 * controller. Each call of the factory tries to get the session back from a weak reference, then
 * builds the window, its controller and the strip, and places the result on the screen.
 */
#include "Freestand/ZRFreestandStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Dashboard/ZRDashboardViewController.h"
#include "Freestand/ZRFreestandFloatingWindow.h"

void registerFreestandStoryboard(const ZRFreestandViewController::Services& services)
{
    const QString window = QStringLiteral("freestandWindowController");
    // The registry outlives the composition root: it keeps no session alive.
    const std::weak_ptr<ZRVelaPollingSession> session = services.session;
    // The copied services hold a shared pointer to the session; it is cleared before the lambda
    // captures the copy, or the weak reference would be pointless.
    ZRFreestandViewController::Services withoutSession = services;
    withoutSession.session.reset();
    Storyboard::registerController(ZRDashboardViewController::kFreestandStoryboardName, window,
                                   [withoutSession, session]() -> std::unique_ptr<QObject> {
                                       ZRFreestandViewController::Services services = withoutSession;
                                       services.session = session.lock();
                                       if (!services.session)
                                           return nullptr;
                                       auto controller = std::make_unique<WindowController>(
                                           new ZRFreestandFloatingWindow(*services.center));
                                       auto* strip = new ZRFreestandViewController(services);
                                       controller->setContentViewController(strip);
                                       // Must follow setContentViewController: placeWindow does
                                       // nothing while the strip is its own top-level widget.
                                       strip->placeWindow();
                                       return controller;
                                   });
    Storyboard::setInitialController(ZRDashboardViewController::kFreestandStoryboardName, window);
}
