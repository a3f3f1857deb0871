#pragma once

#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"

#include <QString>

class Notification;
class NotificationCenter;
class ZRPowerPointUtility;
class ZRWorkspaceProtocol;

inline const NotificationName<void> kNotificationPowerPointDidBecomeActive{
    QStringLiteral("ZRNotificationPowerPointDidBecomeActive")};

// Posts "ZRNotificationPowerPointDidBecomeActive" (no object) each time the installed
// PowerPoint becomes the active application. Watches from construction to destruction.
class ZRPowerPointMonitor
{
public:
    explicit ZRPowerPointMonitor(ZRWorkspaceProtocol& workspace, ZRPowerPointUtility& utility,
                                 NotificationCenter& center);

private:
    void applicationActivated(const Notification& notification);

    ZRPowerPointUtility& m_utility;
    NotificationCenter& m_center;
    ObserverToken m_activationToken;
};
