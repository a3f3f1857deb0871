#pragma once

#include <QString>

// Asks the presenter to end the running mobile-responses session; object: the
// ZREndMobileResponsesAction that asked.
inline const QString kNotificationEndSessionPrompt = QStringLiteral("ZRNotificationEndSessionPrompt");
