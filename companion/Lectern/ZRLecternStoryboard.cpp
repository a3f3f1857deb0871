/*
 * Makes the slide show's control strip available as a storyboard scene. Registration only stores a
 * factory; the services maker runs each time the factory is called, so the services are not fixed
 * at registration.
 */
#include "Lectern/ZRLecternStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "UI/ZRFloatingWindow.h"

void registerLecternStoryboard(const std::function<std::optional<ZRLecternViewController::Services>()>& services)
{
    Storyboard::registerController(
        QStringLiteral("Lectern"), QStringLiteral("lecternWindowController"), [services]() -> std::unique_ptr<QObject> {
            std::optional<ZRLecternViewController::Services> made = services ? services() : std::nullopt;
            // An empty maker and a maker that returns nothing both end here, before a window is
            // created.
            if (!made)
                return nullptr;
            auto* window = new ZRFloatingWindow;
            window->setObjectName(QStringLiteral("lecternWindow"));
            auto controller = std::make_unique<WindowController>(window);
            controller->setContentViewController(new ZRLecternViewController(std::move(*made)));
            return controller;
        });
    Storyboard::setInitialController(QStringLiteral("Lectern"), QStringLiteral("lecternWindowController"));
}
