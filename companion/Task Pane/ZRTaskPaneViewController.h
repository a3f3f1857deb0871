#pragma once

#include "ObserverToken.h"
#include "ViewController.h"

class Notification;
class NotificationCenter;

// The task pane's host. The question options it shows come with the authoring pane; so far it
// keeps whether the toolbar shows the pane.
class ZRTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRTaskPaneViewController(NotificationCenter& center, QWidget* parent = nullptr);

    bool windowVisible() const { return m_windowVisible; }

private:
    void notificationCallback(const Notification& notification);

    bool m_windowVisible = false;
    ObserverToken m_visibilityToken;
};
