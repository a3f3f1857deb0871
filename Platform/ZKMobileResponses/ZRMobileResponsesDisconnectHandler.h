#pragma once

#include "Foundation/NotificationCenter.h"

// What happens when the connection to the running mobile-responses session is lost
// (stand-in). No session at the service ever runs here, and none could be resumed: the loss
// is logged at level 3, the presenter is told, and kNotificationIgnoreReconnect is posted so
// the session's windows end. Main thread.
class ZRMobileResponsesDisconnectHandler
{
public:
    explicit ZRMobileResponsesDisconnectHandler(NotificationCenter& center = NotificationCenter::defaultCenter());
    ZRMobileResponsesDisconnectHandler(const ZRMobileResponsesDisconnectHandler&) = delete;
    ZRMobileResponsesDisconnectHandler& operator=(const ZRMobileResponsesDisconnectHandler&) = delete;

    static ZRMobileResponsesDisconnectHandler& sharedInstance();

    // The companion's toolbar knows this operation as handleDisconnect().
    void handleLostConnection();

private:
    NotificationCenter& m_center;
};
