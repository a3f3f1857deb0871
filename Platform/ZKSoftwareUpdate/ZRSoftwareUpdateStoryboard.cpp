/*
 * Registers a factory for the modal update window and makes that scene the storyboard's initial
 * one.
 */
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

#include "AppKit/Storyboard.h"
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"
#include "ZKUI/ZRModalWindowController.h"

void registerSoftwareUpdateStoryboard(const QString& updateRootPath)
{
    // The path is captured by value because the factory may run after this function has returned,
    // when a reference could dangle.
    Storyboard::registerController(kSoftwareUpdateStoryboardName, QStringLiteral("updateWindow"), [updateRootPath] {
        auto controller = std::make_unique<ZRModalWindowController>();
        controller->setContentViewController(new ZRUpdateViewController(updateRootPath));
        return controller;
    });
    Storyboard::setInitialController(kSoftwareUpdateStoryboardName, QStringLiteral("updateWindow"));
}
