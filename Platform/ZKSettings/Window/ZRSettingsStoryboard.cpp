/*
 * Registers factories that build the two settings windows, a modal window controller around a
 * content controller. The factories capture the services by reference, so these must outlive the
 * registration. The pages follow from ZRSettingsViewController::settingsMode(), which is read when
 * the factory runs; the mode must therefore be set before the window is made, not before this
 * registration.
 */
#include "ZKSettings/Window/ZRSettingsStoryboard.h"

#include "AppKit/Storyboard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRClickerSettingsViewController.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRModalWindowController.h"

void registerSettingsStoryboard(ZRSettingsController& settings, ZRRemotePollController& remotePoll,
                                NotificationCenter& center)
{
    Storyboard::registerController(kSettingsStoryboardName, QStringLiteral("settingsWindow"), [&settings, &center] {
        auto controller = std::make_unique<ZRModalWindowController>();
        controller->setContentViewController(new ZRSettingsViewController(settings, center));
        return controller;
    });
    Storyboard::setInitialController(kSettingsStoryboardName, QStringLiteral("settingsWindow"));
    Storyboard::registerController(
        kSettingsStoryboardName, kClickerSettingsWindowIdentifier, [&settings, &remotePoll, &center] {
            auto controller = std::make_unique<ZRModalWindowController>();
            controller->setContentViewController(new ZRClickerSettingsViewController(settings, remotePoll, center));
            return controller;
        });
}

// Hands the shared instances to the overload above; the calls create the settings controller if it
// does not exist yet.
void registerSettingsStoryboard()
{
    registerSettingsStoryboard(ZRSettingsController::sharedInstance(), ZRRemotePollController::sharedController(),
                               NotificationCenter::defaultCenter());
}
