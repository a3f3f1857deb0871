#pragma once

#include "NotificationName.h"

// The presenter asked for an update check from the settings window.
inline const NotificationName<void> kNotificationCheckForUpdates{QStringLiteral("ZRNotificationCheckForUpdates")};
// The clicker settings were put back to their defaults; no object.
inline const NotificationName<void> kNotificationClickerSettingsReset{
    QStringLiteral("ZRNotificationClickerSettingsReset")};
