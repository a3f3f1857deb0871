#pragma once

#include "ZKSoftwareUpdate/ZRServerProduct.h"

#include <memory>
#include <optional>

class WindowController;
class ZRSettingsController;

// The software-update window, run modally; null when no storyboard makes one.
class ZRUpdateWindow
{
public:
    // Forgets the stored update version and checks for updates.
    static std::unique_ptr<WindowController> runCheckForUpdates(ZRSettingsController& settings);
    // Shows the update that is available.
    static std::unique_ptr<WindowController> runAvailableUpdate(const std::optional<ZRServerProduct>& availableUpdate);
};
