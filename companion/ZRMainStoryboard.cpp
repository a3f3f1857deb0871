/*
 * Registers two factories under "Main", each building its window controller and content when the
 * storyboard runs it, so no window is made here.
 */
#include "ZRMainStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/ZRMainWindowController.h"
#include "Toolbar/ZRToolbarViewController.h"

void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane,
                            const ZRTaskPaneViewController::Services& taskPaneHost,
                            const std::function<std::unique_ptr<ZRToolbarViewController>()>& makeToolbar)
{
    const QString storyboard = QStringLiteral("Main");
    // The services are captured by value because the factory outlives this call's reference
    // parameters.
    Storyboard::registerController(storyboard, QStringLiteral("taskPaneWindow"), [taskPane, taskPaneHost] {
        auto controller = std::make_unique<ZRTaskPaneWindowController>(taskPane);
        controller->setContentViewController(new ZRTaskPaneViewController(taskPaneHost));
        return controller;
    });
    Storyboard::registerController(storyboard, QStringLiteral("mainWindow"), [makeToolbar] {
        auto controller = std::make_unique<ZRMainWindowController>(ZRMainWindowController::Opening::atTopLeftOfScreen);
        // Calling an empty std::function would throw, so it is tested first; a null toolbar
        // likewise leaves the window without content. release gives up the toolbar, so the
        // unique_ptr does not delete it.
        if (makeToolbar) {
            if (std::unique_ptr<ZRToolbarViewController> toolbar = makeToolbar())
                controller->setContentViewController(toolbar.release());
        }
        return controller;
    });
}
