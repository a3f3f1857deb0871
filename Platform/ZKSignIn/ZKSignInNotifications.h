#pragma once

#include <QString>

// Posted on the default centre; object: the ZRSignInInfo of the sign-in or sign-out.
inline const QString kNotificationUserSignedIn = QStringLiteral("ZRNotificationUserSignedIn");
inline const QString kNotificationUserAutoSignedIn = QStringLiteral("ZRNotificationUserAutoSignedIn");
inline const QString kNotificationUserSignedOut = QStringLiteral("ZRNotificationUserSignedOut");
// Automatic sign-in had no cookies to try.
inline const QString kNotificationAutoSignInNotAttempted = QStringLiteral("ZRNotificationAutoSignInNotAttempted");
// Automatic sign-in was tried and did not sign anyone in.
inline const QString kNotificationAutoSignInFailed = QStringLiteral("ZRNotificationAutoSignInFailed");
