#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class ZROfflineUserAccount;

// Sign-in and sign-out of the presenter (stand-in). The sign-in service cannot be reached from
// here: a service sign-in signs nobody in, logs why at level 3 and answers the message to
// show. The one way in is the offline account ("Work offline"): a local account made from the
// presenter's names and e-mail address, kept in the owner-only settings file, whose cookie lets
// an automatic sign-in (the companion's, started by the presenter) sign the same account in
// again. Works on the shared account information, settings, logger and default notification
// centre; main thread.
class ZRSignInController
{
public:
    // The cookie that names the offline account: kOfflineCookieName "=" its user id.
    static inline const QString kOfflineCookieName = QStringLiteral("ZROfflineAccount");

    // Signs in at the service; always fails here. The password is neither kept nor logged.
    static QString signIn(const QString& email, const QString& password);

    // Makes a new offline account, keeps it in the settings, signs it in and posts
    // kNotificationUserSignedIn with a ZRSignInInfo carrying its cookie. Names and e-mail are
    // trimmed; when one is missing or the e-mail is not valid, nothing changes and the message
    // to show comes back.
    static std::optional<QString> signInOffline(const QString& firstName, const QString& lastName,
                                                const QString& email);
    static bool isValidEmail(const QString& email);

    // With the offline account's cookie, or with no cookies while an offline account is stored,
    // signs the stored offline account in again and posts kNotificationUserAutoSignedIn; with
    // other cookies the service is needed, so it logs why and posts kNotificationAutoSignInFailed
    // (kNotificationAutoSignInNotAttempted without cookies and without a stored account).
    static void handleAutoSignIn(const QStringList& cookies);
    // Drops the account, the stored cookies and the offline account, then posts kNotificationUserSignedOut.
    static void signOut();

private:
    static void signInAgain(const ZROfflineUserAccount& account, const QStringList& cookies);
};
