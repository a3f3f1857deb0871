/*
 * Tests signing in, automatic sign-in and signing out without a window, by watching three results:
 * the shared account, the notifications posted and the settings file on disk. An offline sign-in
 * creates a local account, stores it in the file and hands out a cookie naming its user id. A
 * later automatic sign-in matches that cookie against the stored account, or uses the stored
 * account when there are no cookies. The tests imitate a program restart by clearing the shared
 * account and loading the settings again.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSignIn/ZRSignInInfo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A minimal signed-in user that did not come from signInOffline, used to show that signing out
// works for other accounts too.
class Account final : public ZRUserAccountProtocol
{
public:
    QString userId() const override { return QStringLiteral("42"); }
    QString firstName() const override { return QStringLiteral("Ada"); }
    QString lastName() const override { return QStringLiteral("Byron"); }
    QString email() const override { return QStringLiteral("ada@example.org"); }
    QString marketSegment() const override { return {}; }
};

// Records the names of the five sign-in notifications in posting order, so a test can compare the
// whole sequence and notice an extra or missing one.
class ZRSignInControllerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path is set before loading, so the shared settings start from an empty folder and
        // lose what an earlier test left in them.
        settings().setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        settings().loadSettings();
        ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
        const QStringList names{kNotificationUserSignedIn, kNotificationUserAutoSignedIn, kNotificationUserSignedOut,
                                kNotificationAutoSignInFailed, kNotificationAutoSignInNotAttempted};
        for (const QString& name : names)
            m_tokens.push_back(
                NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& notification) {
                    m_posted << notification.name();
                    // Notifications without a ZRSignInInfo leave m_cookies untouched, so it keeps
                    // the cookies of the latest one that carried them.
                    if (const auto* info = notification.object<ZRSignInInfo>())
                        m_cookies = info->cookies;
                }));
    }

    static ZRSettingsController& settings() { return ZRSettingsController::sharedInstance(); }

    // Reads the file from disk instead of asking the settings object, so the tests see what was
    // really saved. A file that cannot be opened gives an empty object.
    QJsonObject settingsFile() const
    {
        QFile file(settings().settingsFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir m_folder;
    QStringList m_posted;
    QStringList m_cookies;
    // The tokens are kept as members so that the observers stay registered for the length of a
    // test.
    std::vector<ObserverToken> m_tokens;
};

TEST_F(ZRSignInControllerTests, ServiceSignInSignsNobodyIn)
{
    EXPECT_EQ(ZRSignInController::signIn(QStringLiteral("ada@example.org"), QStringLiteral("secret")),
              QStringLiteral("The sign-in service is not reachable."));
    // Refusal is reported through the returned message alone; no failure notification is posted.
    EXPECT_TRUE(m_posted.isEmpty());
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
}

TEST_F(ZRSignInControllerTests, OfflineSignInMakesALocalAccountKeptOnlyInTheSettingsFile)
{
    // A false result means success, as there is no error message to return. The stray spaces
    // around the first name and the address must be trimmed before they are stored.
    EXPECT_FALSE(ZRSignInController::signInOffline(QStringLiteral(" Ada "), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org ")));

    const auto account = ZRAccountInfo::sharedInfo().userAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(account->userId().startsWith(QStringLiteral("offline-")));
    // The prefix takes 8 characters, so at least 13 more must follow it to make the id
    // distinctive.
    EXPECT_GT(account->userId().size(), 20);
    EXPECT_EQ(account->firstName(), QStringLiteral("Ada"));
    EXPECT_EQ(account->lastName(), QStringLiteral("Byron"));
    EXPECT_EQ(account->email(), QStringLiteral("ada@example.org"));
    EXPECT_TRUE(account->marketSegment().isEmpty());
    EXPECT_EQ(m_posted, QStringList{kNotificationUserSignedIn});
    // The cookie is the fixed prefix followed by the user id, which is how an automatic sign-in
    // recognises the account later.
    EXPECT_EQ(m_cookies, QStringList{QStringLiteral("ZROfflineAccount=") + account->userId()});

    // The slash belongs to one flat key; there is no nested "system" object in the file.
    const QJsonObject stored = settingsFile().value(QStringLiteral("system/offlineAccount")).toObject();
    EXPECT_EQ(stored.value(QStringLiteral("userId")).toString(), account->userId());
    EXPECT_EQ(stored.value(QStringLiteral("email")).toString(), QStringLiteral("ada@example.org"));
    // Neither group nor others may read it.
    EXPECT_EQ(QFile::permissions(settings().settingsFilePath()) & 0x0077, 0);
}

TEST_F(ZRSignInControllerTests, OfflineSignInRefusesMissingNamesAndBadAddresses)
{
    // Each row breaks one rule and leaves the other fields valid, so the message shows which check
    // refused it. A name made of two spaces counts as missing. The addresses fail for an empty
    // domain, a domain without a dot, a space, a second @ and sheer length: 250 letters plus the
    // 12 characters of "@example.org" make 262.
    const struct {
        QString first, last, email, message;
    } cases[] = {
        {{},
         QStringLiteral("Byron"),
         QStringLiteral("ada@example.org"),
         QStringLiteral("Enter your first and last name.")},
        {QStringLiteral("Ada"), QStringLiteral("  "), QStringLiteral("ada@example.org"),
         QStringLiteral("Enter your first and last name.")},
        {QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("ada@"),
         QStringLiteral("Enter a valid e-mail address.")},
        {QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("ada@example"),
         QStringLiteral("Enter a valid e-mail address.")},
        {QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("ada byron@example.org"),
         QStringLiteral("Enter a valid e-mail address.")},
        {QStringLiteral("Ada"), QStringLiteral("Byron"), QStringLiteral("a@b@example.org"),
         QStringLiteral("Enter a valid e-mail address.")},
        {QStringLiteral("Ada"), QStringLiteral("Byron"),
         QStringLiteral("a").repeated(250) + QStringLiteral("@example.org"),
         QStringLiteral("Enter a valid e-mail address.")},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(ZRSignInController::signInOffline(entry.first, entry.last, entry.email), entry.message)
            << entry.email.toStdString();

    // Checked once after all rows: a single accepted row would leave a notification, an account or
    // a stored entry behind.
    EXPECT_TRUE(m_posted.isEmpty());
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    EXPECT_TRUE(settings().systemSettings().offlineAccount().isEmpty());
}

TEST_F(ZRSignInControllerTests, AutomaticSignInWithTheOfflineCookieSignsTheSameAccountIn)
{
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    // The id is noted before the account is cleared, to prove that the old account returns and no
    // new one is made.
    const QString userId = ZRAccountInfo::sharedInfo().userAccount()->userId();
    const QStringList cookies = m_cookies;
    // Another program starts with the same settings file.
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    // Reloading makes the account come from the file and not from what is still in memory.
    settings().loadSettings();

    ZRSignInController::handleAutoSignIn(cookies);

    const auto account = ZRAccountInfo::sharedInfo().userAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->userId(), userId);
    EXPECT_EQ(account->email(), QStringLiteral("ada@example.org"));
    // The first entry comes from the offline sign-in above, the second from the automatic one,
    // which uses its own notification name.
    EXPECT_EQ(m_posted, (QStringList{kNotificationUserSignedIn, kNotificationUserAutoSignedIn}));
    EXPECT_EQ(m_cookies, cookies);
}

TEST_F(ZRSignInControllerTests, AutomaticSignInWithoutCookiesSignsTheStoredOfflineAccountInAgain)
{
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    const QString userId = ZRAccountInfo::sharedInfo().userAccount()->userId();
    const QStringList cookies = m_cookies;
    // The next start, with the cookies cleared.
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    settings().loadSettings();
    // Drops the notification of the first sign-in, so the next check sees the automatic one alone.
    m_posted.clear();

    // With no cookies at all, the stored offline account is enough to sign in.
    ZRSignInController::handleAutoSignIn({});

    const auto account = ZRAccountInfo::sharedInfo().userAccount();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->userId(), userId);
    EXPECT_EQ(m_posted, QStringList{kNotificationUserAutoSignedIn});
    EXPECT_EQ(m_cookies, cookies);

    // Signed out, the account is forgotten for the next start too.
    ZRSignInController::signOut();
    m_posted.clear();
    ZRSignInController::handleAutoSignIn({});
    // With neither cookies nor a stored account there is nothing to try, which is reported as not
    // attempted and not as failed.
    EXPECT_EQ(m_posted, QStringList{kNotificationAutoSignInNotAttempted});
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
}

TEST_F(ZRSignInControllerTests, AutomaticSignInFailsOfflineAndSaysSo)
{
    // Called before an account exists, so this gives the first expected entry, "not attempted".
    ZRSignInController::handleAutoSignIn({});
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    // Removes only the entry of the offline sign-in and keeps the one from the first call, which
    // clear() would have lost.
    m_posted.removeAll(kNotificationUserSignedIn);

    // The offline account is still stored, yet neither call may fall back to it. A cookie of
    // another kind needs the service, and an offline cookie with a different user id does not
    // match. Once cookies are given, they alone decide.
    ZRSignInController::handleAutoSignIn({QStringLiteral("session=abc")});
    ZRSignInController::handleAutoSignIn({QStringLiteral("ZROfflineAccount=offline-someone-else")});

    EXPECT_EQ(m_posted,
              (QStringList{kNotificationAutoSignInNotAttempted, kNotificationAutoSignInFailed,
                           kNotificationAutoSignInFailed}));
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
}

TEST_F(ZRSignInControllerTests, SignOutDropsTheAccountAndClearsTheFilesAccountAndCookies)
{
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    // Gives signOut cookies to clear, so the empty array checked below means something.
    settings().systemSettings().setCookies(m_cookies);
    m_posted.clear();

    ZRSignInController::signOut();

    EXPECT_EQ(m_posted, QStringList{kNotificationUserSignedOut});
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    const QJsonObject file = settingsFile();
    EXPECT_TRUE(file.value(QStringLiteral("system/cookies")).toArray().isEmpty());
    EXPECT_TRUE(file.value(QStringLiteral("system/offlineAccount")).toObject().isEmpty());
    // A missing or unreadable file would also pass the two checks above, because absent keys
    // convert to empty values. This one proves that the file exists and has content.
    EXPECT_FALSE(settingsFile().isEmpty());

    // An account that was never stored as offline is dropped from the shared info in the same way.
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<Account>());
    ZRSignInController::signOut();
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
}

} // namespace
