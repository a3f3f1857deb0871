#pragma once

#include <QString>

inline const QString kSettingsStoryboardName = QStringLiteral("Settings");

// Registers the storyboard "Settings": its initial controller is a modal window controller
// showing a ZRSettingsViewController.
void registerSettingsStoryboard();
