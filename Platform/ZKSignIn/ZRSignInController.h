#pragma once

#include <QStringList>

// Sign-in and sign-out of the presenter. The sign-in service cannot be reached from here, so
// an automatic sign-in never succeeds: it logs why and posts kNotificationAutoSignInFailed
// (kNotificationAutoSignInNotAttempted without cookies). Works on the shared account
// information, settings, logger and default notification centre; main thread.
class ZRSignInController
{
public:
    static void handleAutoSignIn(const QStringList& cookies);
    // Drops the account and the stored cookies, then posts kNotificationUserSignedOut.
    static void signOut();
};
