#pragma once

#include <QString>

// Posted on the default centre, on the alert's (main) thread, just before a modal alert shows
// and just after it is answered; no object. Floating windows step down below it meanwhile.
inline const QString kNotificationShowingModalAlert = QStringLiteral("ZRNotificationShowingModalAlert");
inline const QString kNotificationHideModalAlert = QStringLiteral("ZRNotificationHideModalAlert");
