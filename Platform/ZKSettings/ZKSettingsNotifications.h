#pragma once

#include <QString>

// The presenter asked for an update check from the settings window.
inline const QString kNotificationCheckForUpdates = QStringLiteral("ZRNotificationCheckForUpdates");
// The clicker settings were put back to their defaults; no object.
inline const QString kNotificationClickerSettingsReset = QStringLiteral("ZRNotificationClickerSettingsReset");
