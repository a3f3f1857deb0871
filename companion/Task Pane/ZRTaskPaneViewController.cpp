#include "Task Pane/ZRTaskPaneViewController.h"

#include "Foundation/NotificationCenter.h"
#include "Task Pane/ZREmptyTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"

#include <QVBoxLayout>

namespace {

// The column that the PowerPoint window leaves free at the right of the screen.
constexpr int kPaneWidth = 300;

} // namespace

ZRTaskPaneViewController::ZRTaskPaneViewController(NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_containerView(new QWidget(this))
{
    setMinimumWidth(kPaneWidth);
    m_containerView->setObjectName(QStringLiteral("containerView"));
    (new QVBoxLayout(m_containerView))->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_containerView);
    m_visibilityToken =
        center.addObserver(kNotificationTaskPaneVisibilityChanged,
                           [this](const Notification& notification) { notificationCallback(notification); });
}

void ZRTaskPaneViewController::viewDidLoad()
{
    // Without a child pane the window would have no size, and a window of no size is never
    // mapped.
    m_emptyController = new ZREmptyTaskPaneViewController(m_containerView);
    m_containerView->layout()->addWidget(m_emptyController->view());
}

void ZRTaskPaneViewController::notificationCallback(const Notification& notification)
{
    if (const bool* visible = notification.object(kNotificationTaskPaneVisibilityChanged))
        m_windowVisible = *visible;
}
