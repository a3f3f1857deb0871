#pragma once

#include <QString>

// The presenter asked for an update check from the settings window.
inline const QString kNotificationCheckForUpdates = QStringLiteral("ZRNotificationCheckForUpdates");
