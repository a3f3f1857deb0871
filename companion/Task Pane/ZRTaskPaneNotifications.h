#pragma once

#include <QString>

// The toolbar shows or hides the task pane; object: a bool, true for shown.
inline const QString kNotificationTaskPaneVisibilityChanged = QStringLiteral("ZRNotificationTaskPaneVisibilityChanged");
