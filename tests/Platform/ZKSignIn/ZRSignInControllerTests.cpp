#include "NotificationCenter.h"
#include "ZKSignInNotifications.h"
#include "ZRAccountInfo.h"
#include "ZRSettingsController.h"
#include "ZRSignInController.h"
#include "ZRSignInInfo.h"

#include <gtest/gtest.h>

namespace {

class Account final : public ZRUserAccountProtocol
{
public:
    QString userId() const override { return QStringLiteral("42"); }
    QString firstName() const override { return QStringLiteral("Ada"); }
    QString lastName() const override { return QStringLiteral("Byron"); }
    QString email() const override { return QStringLiteral("ada@example.org"); }
};

class ZRSignInControllerTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QStringList names{kNotificationUserSignedOut, kNotificationAutoSignInFailed,
                                kNotificationAutoSignInNotAttempted};
        for (const QString& name : names)
            m_tokens.push_back(NotificationCenter::defaultCenter().addObserver(name, [this](const Notification& notification) {
                m_posted << notification.name();
            }));
    }

    QStringList m_posted;
    std::vector<ObserverToken> m_tokens;
};

TEST_F(ZRSignInControllerTests, AutomaticSignInFailsOfflineAndSaysSo)
{
    ZRSignInController::handleAutoSignIn({});
    ZRSignInController::handleAutoSignIn({QStringLiteral("session=abc")});

    EXPECT_EQ(m_posted, (QStringList{kNotificationAutoSignInNotAttempted, kNotificationAutoSignInFailed}));
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
}

TEST_F(ZRSignInControllerTests, SignOutDropsTheAccountAndTheStoredCookies)
{
    ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<Account>());
    ZRSettingsController::sharedInstance().systemSettings().setCookies({QStringLiteral("session=abc")});

    ZRSignInController::signOut();

    EXPECT_EQ(m_posted, QStringList{kNotificationUserSignedOut});
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    EXPECT_TRUE(ZRSettingsController::sharedInstance().systemSettings().cookies().isEmpty());
}

} // namespace
