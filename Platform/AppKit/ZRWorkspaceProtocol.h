#pragma once

#include "AppKit/ZRRunningApplication.h"
#include "Foundation/NotificationName.h"

#include <QList>
#include <QString>

class NotificationCenter;

// Posted on the workspace's centre when an application becomes active; the object is the
// ZRRunningApplication.
inline const NotificationName<ZRRunningApplication> kWorkspaceDidActivateApplicationNotification{
    QStringLiteral("NSWorkspaceDidActivateApplicationNotification")};

// The system's applications: activation events and the running list.
class ZRWorkspaceProtocol
{
public:
    virtual ~ZRWorkspaceProtocol() = default;

    virtual NotificationCenter& notificationCenter() = 0;
    virtual QList<ZRRunningApplication> runningApplications() const = 0;
};
