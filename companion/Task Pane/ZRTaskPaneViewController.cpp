#include "ZRTaskPaneViewController.h"

#include "NotificationCenter.h"
#include "ZRTaskPaneNotifications.h"

ZRTaskPaneViewController::ZRTaskPaneViewController(NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
{
    m_visibilityToken = center.addObserver(kNotificationTaskPaneVisibilityChanged,
                                           [this](const Notification& notification) { notificationCallback(notification); });
}

void ZRTaskPaneViewController::notificationCallback(const Notification& notification)
{
    if (const bool* visible = notification.object(kNotificationTaskPaneVisibilityChanged))
        m_windowVisible = *visible;
}
