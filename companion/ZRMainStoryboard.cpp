#include "ZRMainStoryboard.h"

#include "AppKit/Storyboard.h"
#include "Main Window/ZRMainWindowController.h"
#include "Task Pane/ZRTaskPaneViewController.h"

void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane, NotificationCenter& center)
{
    const QString storyboard = QStringLiteral("Main");
    Storyboard::registerController(storyboard, QStringLiteral("taskPaneWindow"), [taskPane, &center] {
        auto controller = std::make_unique<ZRTaskPaneWindowController>(taskPane);
        controller->setContentViewController(new ZRTaskPaneViewController(center));
        return controller;
    });
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"),
                                   [] { return std::make_unique<ZRMainWindowController>(); });
}
