/*
 * Creates, restores and removes the offline account, keeping the settings, the shared account
 * information and the notifications in step. signInOffline() checks the input, stores a new
 * account and announces it with a cookie naming its user id. handleAutoSignIn() later compares
 * such a cookie with the stored account and, on a match, restores it through signInAgain(). Each
 * path changes the shared state first and posts its notification last, so observers find the new
 * state in place.
 */
#include "ZKSignIn/ZRSignInController.h"

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZROfflineUserAccount.h"
#include "ZKSignIn/ZRSignInInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString kSource = QStringLiteral("ZRSignInController");
constexpr qsizetype kMaximumEmailLength = 254;

QString offlineCookie(const QString& userId)
{
    return ZRSignInController::kOfflineCookieName + u'=' + userId;
}

// The user id named by an offline-account cookie among cookies, or none.
std::optional<QString> offlineUserId(const QStringList& cookies)
{
    // The equals sign is part of the prefix, so a cookie whose name merely begins with the same
    // text does not match.
    const QString prefix = ZRSignInController::kOfflineCookieName + u'=';
    for (const QString& cookie : cookies) {
        // The first match wins: "ZROfflineAccount=offline-1" gives "offline-1".
        if (cookie.startsWith(prefix))
            return cookie.mid(prefix.size());
    }
    return std::nullopt;
}

} // namespace

QString ZRSignInController::signIn(const QString&, const QString&)
{
    ZRLogger::sharedLogger().log(QStringLiteral("Sign-in failed: the sign-in service is not reachable"), kSource,
                                 ZRLogLevel::error);
    return QCoreApplication::translate("ZRSignInController", "The sign-in service is not reachable.",
                                       "sign-in error message");
}

bool ZRSignInController::isValidEmail(const QString& email)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return email.size() <= kMaximumEmailLength && pattern.match(email).hasMatch();
}

std::optional<QString> ZRSignInController::signInOffline(const QString& firstName, const QString& lastName,
                                                         const QString& email)
{
    const QString first = firstName.trimmed();
    const QString last = lastName.trimmed();
    const QString address = email.trimmed();
    if (first.isEmpty() || last.isEmpty())
        return QCoreApplication::translate("ZRSignInController", "Enter your first and last name.",
                                           "offline sign-in error message");
    if (!isValidEmail(address))
        return QCoreApplication::translate("ZRSignInController", "Enter a valid e-mail address.",
                                           "offline sign-in error message");

    // Each call makes a new user id, even for the same names and address. The new account replaces
    // the stored one, and a cookie from the earlier account no longer matches in
    // handleAutoSignIn().
    const ZROfflineUserAccount account = ZROfflineUserAccount::make(first, last, address);
    ZRSettingsController::sharedInstance().systemSettings().setOfflineAccount(account.toVariantMap());
    // The shared account information gets its own copy, which outlives this local account.
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<ZROfflineUserAccount>(account));
    ZRLogger::sharedLogger().log(QStringLiteral("Signed in offline with a local account; no service is used"), kSource,
                                 ZRLogLevel::progress);
    NotificationCenter::defaultCenter().post(kNotificationUserSignedIn,
                                             ZRSignInInfo{{offlineCookie(account.userId())}});
    return std::nullopt;
}

void ZRSignInController::handleAutoSignIn(const QStringList& cookies)
{
    // A stored map that fails the account's checks counts as no stored account in all the branches
    // below.
    const auto stored =
        ZROfflineUserAccount::fromVariantMap(ZRSettingsController::sharedInstance().systemSettings().offlineAccount());
    if (cookies.isEmpty()) {
        // The stored offline account stays signed in from one start to the next.
        if (stored)
            signInAgain(*stored, {offlineCookie(stored->userId())});
        else
            NotificationCenter::defaultCenter().post(kNotificationAutoSignInNotAttempted);
        return;
    }
    const std::optional<QString> userId = offlineUserId(cookies);
    if (!userId) {
        ZRLogger::sharedLogger().log(QStringLiteral("Automatic sign-in failed: the sign-in service cannot be reached"),
                                     kSource, ZRLogLevel::error);
        NotificationCenter::defaultCenter().post(kNotificationAutoSignInFailed);
        return;
    }
    // Comparing the ids keeps a cookie of a replaced or removed account from signing in whichever
    // account is stored now.
    if (!stored || stored->userId() != *userId) {
        ZRLogger::sharedLogger().log(
            QStringLiteral("Automatic sign-in failed: the offline account is not on this computer"), kSource,
            ZRLogLevel::error);
        NotificationCenter::defaultCenter().post(kNotificationAutoSignInFailed);
        return;
    }
    // The cookies are passed on as received, including others that came with the offline one.
    signInAgain(*stored, cookies);
}

// Callers pass an account read from the settings, so it is not written back there.
void ZRSignInController::signInAgain(const ZROfflineUserAccount& account, const QStringList& cookies)
{
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<ZROfflineUserAccount>(account));
    ZRLogger::sharedLogger().log(QStringLiteral("Signed in offline again with the local account; no service is used"),
                                 kSource, ZRLogLevel::progress);
    NotificationCenter::defaultCenter().post(kNotificationUserAutoSignedIn, ZRSignInInfo{cookies});
}

void ZRSignInController::signOut()
{
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    ZRSystemSettings& settings = ZRSettingsController::sharedInstance().systemSettings();
    settings.setCookies({});
    // With the stored account gone, the next automatic sign-in without cookies has nothing to
    // restore.
    settings.setOfflineAccount({});
    NotificationCenter::defaultCenter().post(kNotificationUserSignedOut, ZRSignInInfo{});
}
