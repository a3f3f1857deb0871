#include "ZRSignInController.h"

#include "NotificationCenter.h"
#include "ZKSignInNotifications.h"
#include "ZRAccountInfo.h"
#include "ZRLogger.h"
#include "ZRSettingsController.h"
#include "ZRSignInInfo.h"

void ZRSignInController::handleAutoSignIn(const QStringList& cookies)
{
    if (cookies.isEmpty()) {
        NotificationCenter::defaultCenter().post(kNotificationAutoSignInNotAttempted);
        return;
    }
    ZRLogger::sharedLogger().log(QStringLiteral("Automatic sign-in failed: the sign-in service cannot be reached"),
                                 QStringLiteral("ZRSignInController"), ZRLogLevel::error);
    NotificationCenter::defaultCenter().post(kNotificationAutoSignInFailed);
}

void ZRSignInController::signOut()
{
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    ZRSettingsController::sharedInstance().systemSettings().setCookies({});
    NotificationCenter::defaultCenter().post(kNotificationUserSignedOut, ZRSignInInfo{});
}
