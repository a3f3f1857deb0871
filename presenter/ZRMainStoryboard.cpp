#include "ZRMainStoryboard.h"

#include "Storyboard.h"
#include "ZRMainWindowController.h"

void registerMainStoryboard(const ZRDashboardViewController::Services& dashboard)
{
    const QString storyboard = QStringLiteral("Main");
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"), [dashboard] {
        auto controller = std::make_unique<ZRMainWindowController>();
        controller->setContentViewController(new ZRDashboardViewController(dashboard));
        return controller;
    });
    Storyboard::setInitialController(storyboard, QStringLiteral("mainWindow"));
}
