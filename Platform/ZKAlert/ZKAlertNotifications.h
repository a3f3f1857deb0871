#pragma once

#include "Foundation/NotificationName.h"

// Posted on the default centre, on the alert's (main) thread, just before a modal alert shows
// and just after it is answered; no object. Floating windows step down below it meanwhile.
inline const NotificationName<void> kNotificationShowingModalAlert{QStringLiteral("ZRNotificationShowingModalAlert")};
inline const NotificationName<void> kNotificationHideModalAlert{QStringLiteral("ZRNotificationHideModalAlert")};
