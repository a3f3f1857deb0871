#pragma once

#include "Foundation/ObserverToken.h"

#include <QWidget>

class Notification;
class NotificationCenter;

// The frameless window that holds the Freestand strip: transparent around the strip's rounded
// card, on top of other windows, and able to take the keyboard, so sheets attach to it. While the
// program shows a modal alert it steps down to the floating level, so the alert stays in front.
class ZRFreestandFloatingWindow : public QWidget
{
    Q_OBJECT

public:
    // Levels of the window: above other windows, and the lower one while an alert shows.
    static constexpr int kPopUpMenuLevel = 101;
    static constexpr int kFloatingLevel = 3;

    explicit ZRFreestandFloatingWindow(NotificationCenter& center);

    int level() const { return m_level; }
    void setLevel(int level);

    void notificationCallback(const Notification& notification);

private:
    int m_level = 0;
    ObserverToken m_showingAlert;
    ObserverToken m_hidingAlert;
};
