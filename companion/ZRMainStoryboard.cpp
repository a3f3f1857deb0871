#include "ZRMainStoryboard.h"

#include "AppKit/Storyboard.h"
#include "Main Window/ZRMainWindowController.h"

void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane,
                            const ZRTaskPaneViewController::Services& taskPaneHost)
{
    const QString storyboard = QStringLiteral("Main");
    Storyboard::registerController(storyboard, QStringLiteral("taskPaneWindow"), [taskPane, taskPaneHost] {
        auto controller = std::make_unique<ZRTaskPaneWindowController>(taskPane);
        controller->setContentViewController(new ZRTaskPaneViewController(taskPaneHost));
        return controller;
    });
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"),
                                   [] { return std::make_unique<ZRMainWindowController>(); });
}
