/*
 * Handles a lost session connection by giving it up: an error is logged, the presenter is alerted
 * and a notification tells observers that no reconnect follows. A shared instance uses the default
 * centre, and further instances can be given another one.
 */
#include "ZKMobileResponses/ZRMobileResponsesDisconnectHandler.h"

#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"

#include <QCoreApplication>

ZRMobileResponsesDisconnectHandler::ZRMobileResponsesDisconnectHandler(NotificationCenter& center)
    : m_center(center)
{
}

ZRMobileResponsesDisconnectHandler& ZRMobileResponsesDisconnectHandler::sharedInstance()
{
    // Built on first use; the language guarantees that this happens once even if several threads
    // arrive together.
    static ZRMobileResponsesDisconnectHandler handler;
    return handler;
}

void ZRMobileResponsesDisconnectHandler::handleLostConnection()
{
    ZRLogger::sharedLogger().log(QStringLiteral("The connection to the session was lost; it cannot be resumed: the "
                                                "mobile-responses service is not reachable"),
                                 QStringLiteral("ZRMobileResponsesDisconnectHandler"), ZRLogLevel::error);
    ZRAlertHandler::showAlert(
        kAppName.toString(),
        QCoreApplication::translate("ZRMobileResponsesDisconnectHandler",
                                    "The connection to the session was lost. The mobile-responses service is not "
                                    "reachable, so the session has ended.",
                                    "alert message"));
    // The alert is given no answer callback, so this post does not depend on anything the
    // presenter picks.
    m_center.post(kNotificationIgnoreReconnect);
}
