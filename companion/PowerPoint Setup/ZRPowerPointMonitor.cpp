/*
 * Turns the workspace's report of an activated application into a notification of its own when
 * that application is a compatible PowerPoint. The observer captures this, and its token is the
 * last member, so the references it uses are set before it can be called.
 */
#include "PowerPoint Setup/ZRPowerPointMonitor.h"

#include "AppKit/ZRWorkspaceProtocol.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRRunningApplicationPowerPoint.h"

ZRPowerPointMonitor::ZRPowerPointMonitor(ZRWorkspaceProtocol& workspace, ZRPowerPointUtility& utility,
                                         NotificationCenter& center)
    : m_utility(utility)
    , m_center(center)
    , m_activationToken(workspace.notificationCenter().addObserver(
          kWorkspaceDidActivateApplicationNotification,
          [this](const Notification& notification) { applicationActivated(notification); }))
{
}

void ZRPowerPointMonitor::applicationActivated(const Notification& notification)
{
    // A notification without an application object is ignored.
    const auto* application = notification.object(kWorkspaceDidActivateApplicationNotification);
    if (application && isCompatibleVersionOfPowerPoint(*application, m_utility))
        m_center.post(kNotificationPowerPointDidBecomeActive);
}
