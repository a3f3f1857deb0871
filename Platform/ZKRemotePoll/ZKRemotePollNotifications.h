#pragma once

#include <QString>

// Posted on the controller's centre, on the thread that made the change.
// The connected receivers changed; no object.
inline const QString kNotificationRemotePollStatusUpdated = QStringLiteral("ZRNotificationRemotePollStatusUpdated");
// The controller's state changed; object: the new ZRRemotePollState.
inline const QString kNotificationRemotePollStateChanged = QStringLiteral("ZRNotificationRemotePollStateChanged");
// A button of the presenter's remote was pressed; object: the ZRRPPresenterMessage.
inline const QString kNotificationTollexMessage = QStringLiteral("ZRNotificationTollexMessage");
