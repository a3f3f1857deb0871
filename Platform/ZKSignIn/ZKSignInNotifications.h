#pragma once

#include "Foundation/NotificationName.h"

struct ZRSignInInfo;

// Posted on the default centre; object: the ZRSignInInfo of the sign-in or sign-out.
inline const NotificationName<ZRSignInInfo> kNotificationUserSignedIn{QStringLiteral("ZRNotificationUserSignedIn")};
inline const NotificationName<ZRSignInInfo> kNotificationUserAutoSignedIn{
    QStringLiteral("ZRNotificationUserAutoSignedIn")};
inline const NotificationName<ZRSignInInfo> kNotificationUserSignedOut{QStringLiteral("ZRNotificationUserSignedOut")};
// Automatic sign-in had no cookies to try.
inline const NotificationName<void> kNotificationAutoSignInNotAttempted{
    QStringLiteral("ZRNotificationAutoSignInNotAttempted")};
// Automatic sign-in was tried and did not sign anyone in.
inline const NotificationName<void> kNotificationAutoSignInFailed{QStringLiteral("ZRNotificationAutoSignInFailed")};
