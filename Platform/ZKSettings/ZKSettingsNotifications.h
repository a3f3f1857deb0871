#pragma once

#include "Foundation/NotificationName.h"

// The presenter asked for an update check from the settings window.
inline const NotificationName<void> kNotificationCheckForUpdates{QStringLiteral("ZRNotificationCheckForUpdates")};
// A settings window changed the clicker settings (clicker support on or off); no object.
inline const NotificationName<void> kNotificationClickerSettingsReset{
    QStringLiteral("ZRNotificationClickerSettingsReset")};
// The settings window changed a Freestand polling preference; no object.
inline const NotificationName<void> kNotificationFreestandPollingPreferenceUpdated{
    QStringLiteral("ZRNotificationFreestandPollingPreferenceUpdated")};
