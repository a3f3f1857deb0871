#pragma once

#include "Foundation/NotificationName.h"

// The toolbar shows or hides the task pane; object: a bool, true for shown.
inline const NotificationName<bool> kNotificationTaskPaneVisibilityChanged{
    QStringLiteral("ZRNotificationTaskPaneVisibilityChanged")};
// The options pane redraws from its selected questions; no object.
inline const NotificationName<void> kUpdateTaskPaneNotification{QStringLiteral("ZRUpdateTaskPaneNotification")};
