/*
 * Sets up a frameless tool window that stays on top without taking focus when shown, and lowers it
 * while a modal alert is up. Two alert notifications lead to one callback, which picks a level and
 * applies it on the main thread, where setLevel turns it into the stay-on-top flag.
 */
#include "Freestand/ZRFreestandFloatingWindow.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAlert/ZKAlertNotifications.h"

#include <QPointer>

ZRFreestandFloatingWindow::ZRFreestandFloatingWindow(NotificationCenter& center)
{
    setObjectName(QStringLiteral("freestandWindow"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Corvina"));
    setLevel(kPopUpMenuLevel);
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_showingAlert = center.addObserver(kNotificationShowingModalAlert, callback);
    m_hidingAlert = center.addObserver(kNotificationHideModalAlert, callback);
}

void ZRFreestandFloatingWindow::setLevel(int level)
{
    if (level == m_level)
        return;
    // The level is stored even when the flag needs no change, so level() tells the last value
    // asked for.
    m_level = level;
    const bool onTop = level >= kPopUpMenuLevel;
    if (onTop == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    // Changing the flags unmaps a shown window; it comes back where it was.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();
}

void ZRFreestandFloatingWindow::notificationCallback(const Notification& notification)
{
    int level = 0;
    if (notification.name() == kNotificationShowingModalAlert)
        level = kFloatingLevel;
    else if (notification.name() == kNotificationHideModalAlert)
        level = kPopUpMenuLevel;
    else
        return;
    if (Dispatch::isMainThread()) {
        setLevel(level);
        return;
    }
    // The window may be destroyed before the queued work runs; the QPointer is then null and the
    // change is dropped.
    Dispatch::main().async([window = QPointer(this), level] {
        if (window)
            window->setLevel(level);
    });
}
