/*
 * Shows two labels whose text is rebuilt from current state, not from what a notification carries.
 * Loading the view draws once and subscribes to four notifications, each of which queues a redraw
 * on the main queue. The redraw asks the web service for the current session and, only if there is
 * one, the remote poll controller for its receivers.
 */
#include "Lectern/ZRConnectionInfoViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"

#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(const QString& objectName, const QColor& color)
{
    // Created without a parent; adding the label to the panel's layout makes the panel its owner.
    auto* label = new QLabel;
    label->setObjectName(objectName);
    // Shows the text literally, so a session id containing markup characters is not rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

ZRConnectionInfoViewController::ZRConnectionInfoViewController(ZRMobileResponsesWebServiceProtocol& mobileResponses,
                                                               ZRVelaPollingSession& session,
                                                               ZRRemotePollController& remotePoll,
                                                               NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_mobileResponses(mobileResponses)
    , m_session(session)
    , m_remotePoll(remotePoll)
    , m_center(center)
    , m_connectionLabel(makeLabel(QStringLiteral("connectionLabel"), ZRNamedColors::customTextColor()))
    , m_channelLabel(makeLabel(QStringLiteral("channelLabel"), ZRNamedColors::customGray()))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    layout->addWidget(m_connectionLabel);
    layout->addWidget(m_channelLabel);
}

void ZRConnectionInfoViewController::viewDidLoad()
{
    // Draws the state at load without waiting for a first notification.
    updateConnectionLabel();
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    // The four subscriptions share one callback, and their tokens are kept for as long as the
    // panel lives.
    for (const QString& name :
         {QString(kNotificationMobileResponsesConnected), QString(kNotificationMobileResponsesDisconnected),
          QString(kNotificationRemotePollStatusUpdated), QString(kNotificationRemotePollStateChanged)})
        m_observers.push_back(m_center.addObserver(name, callback));
}

void ZRConnectionInfoViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    // The method is public, so it can be handed some other notification; that one causes no
    // redraw.
    if (name != kNotificationMobileResponsesConnected && name != kNotificationMobileResponsesDisconnected
        && name != kNotificationRemotePollStatusUpdated && name != kNotificationRemotePollStateChanged)
        return;
    // Widgets may be touched only on the main thread. The QPointer becomes null when the panel is
    // destroyed, so a redraw still waiting at that point does nothing.
    Dispatch::main().async([panel = QPointer(this)] {
        if (panel)
            panel->updateConnectionLabel();
    });
}

void ZRConnectionInfoViewController::updateConnectionLabel()
{
    // Hidden first so that neither early return leaves an old channel list on screen; only a pass
    // that finds receivers shows it again.
    m_channelLabel->hide();
    const std::optional<ZRVXSession> session = m_mobileResponses.currentSession();
    // Simulated polling is mentioned only when there is no session. With one, its id is shown
    // whatever that setting says.
    if (!session) {
        m_connectionLabel->setText(
            m_session.allowSimulated()
                ? tr("Simulated Polling", "status label when using simulated polling")
                : tr("Not Connected", "status label when not connected to mobile responses server"));
        return;
    }
    m_connectionLabel->setText(
        tr("Session ID: %1", "session id label, parameter is the session id").arg(session->sessionId));
    const QList<ZRRPReceiver> receivers = m_remotePoll.receivers();
    if (receivers.isEmpty())
        return;
    // Receivers on channels 41 and 42 give "41, 42", in the controller's order; two receivers on
    // one channel list it twice.
    QStringList channels;
    for (const ZRRPReceiver& receiver : receivers)
        channels << QString::number(receiver.channel);
    m_channelLabel->setText(
        tr("Channel: %1", "channel label, parameter is the channel list").arg(channels.join(QStringLiteral(", "))));
    m_channelLabel->show();
}
