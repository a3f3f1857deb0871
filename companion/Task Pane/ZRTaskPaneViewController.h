#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"

class Notification;
class NotificationCenter;
class ZREmptyTaskPaneViewController;

// The task pane's host. It shows its child pane in containerView: so far the empty pane, as the
// question options come with the authoring pane. It keeps whether the toolbar shows the pane.
class ZRTaskPaneViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRTaskPaneViewController(NotificationCenter& center, QWidget* parent = nullptr);

    QWidget* containerView() const { return m_containerView; }
    ZREmptyTaskPaneViewController* emptyController() const { return m_emptyController; }
    bool windowVisible() const { return m_windowVisible; }

protected:
    void viewDidLoad() override;

private:
    void notificationCallback(const Notification& notification);

    QWidget* m_containerView;
    ZREmptyTaskPaneViewController* m_emptyController = nullptr;
    bool m_windowVisible = true;
    ObserverToken m_visibilityToken;
};
