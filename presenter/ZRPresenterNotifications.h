#pragma once

#include "Foundation/NotificationName.h"

// Posted on the default centre by the presenter's shell.

// A quit was asked for while a Freestand session runs; the strip ends the session.
inline const NotificationName<void> kNotificationQuitFreestand{QStringLiteral("ZRQuitFreestandNotification")};
// The Preferences menu item was chosen.
inline const NotificationName<void> kNotificationShowPreferences{QStringLiteral("ZRShowPreferences")};
