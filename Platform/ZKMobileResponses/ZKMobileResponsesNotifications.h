#pragma once

#include "NotificationName.h"
#include "ZREndMobileResponsesAction.h"

// Asks the presenter to end the running mobile-responses session; object: the
// ZREndMobileResponsesAction that asked.
inline const NotificationName<ZREndMobileResponsesAction> kNotificationEndSessionPrompt{
    QStringLiteral("ZRNotificationEndSessionPrompt")};
