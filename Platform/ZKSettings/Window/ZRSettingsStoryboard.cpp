#include "ZRSettingsStoryboard.h"

#include "Storyboard.h"
#include "ZRModalWindowController.h"
#include "ZRSettingsViewController.h"

void registerSettingsStoryboard()
{
    Storyboard::registerController(kSettingsStoryboardName, QStringLiteral("settingsWindow"), [] {
        auto controller = std::make_unique<ZRModalWindowController>();
        controller->setContentViewController(new ZRSettingsViewController);
        return controller;
    });
    Storyboard::setInitialController(kSettingsStoryboardName, QStringLiteral("settingsWindow"));
}
