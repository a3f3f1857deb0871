#pragma once

#include <QString>

class NotificationCenter;
class ZRRemotePollController;
class ZRSettingsController;

inline const QString kSettingsStoryboardName = QStringLiteral("Settings");
inline const QString kClickerSettingsWindowIdentifier = QStringLiteral("ClickerSettingsWindow");

// Registers the storyboard "Settings": its initial controller is a modal window controller
// showing a ZRSettingsViewController, and "ClickerSettingsWindow" one showing a
// ZRClickerSettingsViewController, both on the given services.
void registerSettingsStoryboard(ZRSettingsController& settings, ZRRemotePollController& remotePoll,
                                NotificationCenter& center);
// The same on the shared instances.
void registerSettingsStoryboard();
