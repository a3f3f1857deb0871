#include "ZRMainStoryboard.h"

#include "NotificationCenter.h"
#include "Storyboard.h"
#include "ZRMainWindowController.h"
#include "ZRPowerPointProxy.h"
#include "ZRTaskPaneViewController.h"
#include "ZRTaskPaneWindowController.h"

void registerMainStoryboard()
{
    const QString storyboard = QStringLiteral("Main");
    Storyboard::registerController(storyboard, QStringLiteral("taskPaneWindow"), [] {
        auto controller = std::make_unique<ZRTaskPaneWindowController>(ZRTaskPaneWindowController::Services{
            [] { return ZRPowerPointProxy::sharedProxy().eventsSupported(); },
            [](const ZRPowerPointMacro& macro) { return ZRPowerPointProxy::sharedProxy().runScript(macro); },
        });
        controller->setContentViewController(new ZRTaskPaneViewController(NotificationCenter::defaultCenter()));
        return controller;
    });
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"), [] { return std::make_unique<ZRMainWindowController>(); });
}
