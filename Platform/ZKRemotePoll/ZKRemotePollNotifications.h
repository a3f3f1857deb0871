#pragma once

#include "Foundation/NotificationName.h"
#include "ZKRemotePoll/ZRRemotePollState.h"

struct ZRRPPresenterMessage;

// Posted on the controller's centre, on the thread that made the change.
// The connected receivers changed; no object.
inline const NotificationName<void> kNotificationRemotePollStatusUpdated{
    QStringLiteral("ZRNotificationRemotePollStatusUpdated")};
// The controller's state changed; object: the new ZRRemotePollState.
inline const NotificationName<ZRRemotePollState> kNotificationRemotePollStateChanged{
    QStringLiteral("ZRNotificationRemotePollStateChanged")};
// A button of the presenter's remote was pressed; object: the ZRRPPresenterMessage.
inline const NotificationName<ZRRPPresenterMessage> kNotificationTollexMessage{
    QStringLiteral("ZRNotificationTollexMessage")};
