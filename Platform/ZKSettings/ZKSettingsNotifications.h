#pragma once

#include "NotificationName.h"

// The presenter asked for an update check from the settings window.
inline const NotificationName<void> kNotificationCheckForUpdates{QStringLiteral("ZRNotificationCheckForUpdates")};
