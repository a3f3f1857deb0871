/*
 * Builds the update window from its storyboard, fills its content controller and starts a modal
 * run. Both entry points prepare the content before the window is shown, and both hand the window
 * controller to the caller. The caller has to keep it, because a modal run ends when its
 * controller is destroyed.
 */
#include "ZKSoftwareUpdate/ZRUpdateWindow.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"
#include "ZKUI/ZRModalWindowController.h"

std::unique_ptr<WindowController> ZRUpdateWindow::runCheckForUpdates(ZRSettingsController& settings)
{
    // Cleared and saved before the window is made, so the stored version is forgotten even when
    // null is returned.
    settings.softwareSettings().setStoredUpdateVersion(std::nullopt);
    settings.saveSettings();
    std::unique_ptr<WindowController> window = instantiateInitial<WindowController>(kSoftwareUpdateStoryboardName);
    if (!window)
        return nullptr;
    // With content of another type the window is still shown, but no check is made.
    if (auto* update = qobject_cast<ZRUpdateViewController*>(window->contentViewController()))
        update->checkForUpdates();
    ZRModalWindowController::runModal(*window);
    return window;
}

std::unique_ptr<WindowController>
ZRUpdateWindow::runAvailableUpdate(const std::optional<ZRServerProduct>& availableUpdate)
{
    std::unique_ptr<WindowController> window = instantiateInitial<WindowController>(kSoftwareUpdateStoryboardName);
    if (!window)
        return nullptr;
    if (auto* update = qobject_cast<ZRUpdateViewController*>(window->contentViewController())) {
        update->setServerProduct(availableUpdate);
        update->showAvailableUpdate();
    }
    ZRModalWindowController::runModal(*window);
    return window;
}
