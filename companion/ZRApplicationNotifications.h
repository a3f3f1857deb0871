#pragma once

#include "Foundation/NotificationName.h"

// Posted without object by the application delegate when the companion becomes or stops being
// the active application.
inline const NotificationName<void> kNotificationApplicationDidBecomeActive{
    QStringLiteral("ZRApplicationDidBecomeActive")};
inline const NotificationName<void> kNotificationApplicationDidResignActive{
    QStringLiteral("ZRApplicationDidResignActive")};
