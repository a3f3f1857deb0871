#pragma once

#include <QString>

// Posted without object by the application delegate when the companion becomes or stops being
// the active application.
inline const QString kNotificationApplicationDidBecomeActive = QStringLiteral("ZRApplicationDidBecomeActive");
inline const QString kNotificationApplicationDidResignActive = QStringLiteral("ZRApplicationDidResignActive");
