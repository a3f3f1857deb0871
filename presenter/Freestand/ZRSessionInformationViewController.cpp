/*
 * Shows a live summary that is reread from its sources in full on every refresh. The constructor
 * builds the labels without values, and viewDidLoad fills them and then subscribes to the
 * notifications. A notification serves only as a signal: its content is not used, and the refresh
 * it queues asks the web service and the receiver controller for their current state.
 */
#include "Freestand/ZRSessionInformationViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Used both to subscribe and to filter in notificationCallback, so a name added here takes effect
// in both places.
QStringList observedNames()
{
    return {kNotificationMobileResponsesConnectionCountUpdated, kNotificationMobileResponsesConnected,
            kNotificationMobileResponsesDisconnected, kNotificationRemotePollStatusUpdated,
            kNotificationRemotePollStateChanged};
}

// Plain text is set because QLabel otherwise guesses the format and would render text that looks
// like markup. The label belongs to parent, which deletes it.
QLabel* makeLabel(const QString& objectName, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

} // namespace

ZRSessionInformationViewController::ZRSessionInformationViewController(
    ZRMobileResponsesWebServiceProtocol& mobileResponses, ZRRemotePollController& remotePollController,
    NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_mobileResponses(mobileResponses)
    , m_remotePollController(remotePollController)
    , m_center(center)
{
    setObjectName(QStringLiteral("sessionInformationView"));
    buildView();
}

void ZRSessionInformationViewController::buildView()
{
    m_sessionIdLabel = makeLabel(QStringLiteral("sessionIdLabel"), ZRNamedColors::customTextColor(), this);

    // Caption and value share one container so that they appear and disappear together. A hidden
    // widget takes no room in the outer layout, so the participants row moves up. It is hidden
    // explicitly because a child that is not would appear along with its parent.
    m_channelView = new QWidget(this);
    m_channelView->setObjectName(QStringLiteral("channelView"));
    auto* channelCaption = makeLabel(QStringLiteral("channelCaption"), ZRNamedColors::customGray(), m_channelView);
    channelCaption->setText(tr("Channels:", "caption of the receiver channels"));
    m_channelLabel = makeLabel(QStringLiteral("channelLabel"), ZRNamedColors::customTextColor(), m_channelView);
    auto* channelLayout = new QHBoxLayout(m_channelView);
    channelLayout->setContentsMargins(0, 0, 0, 0);
    channelLayout->setSpacing(8);
    channelLayout->addWidget(channelCaption);
    channelLayout->addWidget(m_channelLabel, 1);
    // Shown only while receivers are connected.
    m_channelView->hide();

    // No member is kept for this row because it stays visible; only its count label is changed
    // later.
    auto* participants = new QWidget(this);
    auto* participantCaption =
        makeLabel(QStringLiteral("participantCaption"), ZRNamedColors::customGray(), participants);
    participantCaption->setText(tr("Participants:", "caption of the connected participant count"));
    m_participantCountLabel =
        makeLabel(QStringLiteral("participantCountLabel"), ZRNamedColors::customTextColor(), participants);
    auto* participantLayout = new QHBoxLayout(participants);
    participantLayout->setContentsMargins(0, 0, 0, 0);
    participantLayout->setSpacing(8);
    participantLayout->addWidget(participantCaption);
    participantLayout->addWidget(m_participantCountLabel, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    layout->addWidget(m_sessionIdLabel);
    layout->addWidget(m_channelView);
    layout->addWidget(participants);
}

void ZRSessionInformationViewController::viewDidLoad()
{
    // Filled once before subscribing, or the values would stay blank until the first notification.
    updateSessionInformation();
    // The callbacks hold a plain this, so the tokens are kept as members to tie the subscriptions
    // to the panel's life.
    for (const QString& name : observedNames())
        m_observers.push_back(m_center.addObserver(
            name, [this](const Notification& notification) { notificationCallback(notification); }));
}

void ZRSessionInformationViewController::notificationCallback(const Notification& notification)
{
    if (!observedNames().contains(notification.name()))
        return;
    // The panel can be destroyed between queueing and running, so the guarded pointer is tested
    // inside the block, on the main queue.
    Dispatch::main().async([panel = QPointer(this)] {
        if (panel)
            panel->updateSessionInformation();
    });
}

void ZRSessionInformationViewController::updateSessionInformation()
{
    // Hidden first and shown again only if receivers are found, so an empty list needs no branch
    // of its own. The channel label then keeps its old text, out of sight. Each view is tested
    // before use because a setter may have stored null or the widget may have been deleted.
    if (m_channelView)
        m_channelView->hide();
    if (m_sessionIdLabel) {
        // An empty optional means there is no current session, and the label then says so instead
        // of showing an id.
        const std::optional<ZRVXSession> session = m_mobileResponses.currentSession();
        m_sessionIdLabel->setText(
            session ? tr("Session ID: %1", "session id label, parameter is the session id").arg(session->sessionId)
                    : tr("Not Connected", "status label when not connected to mobile responses server"));
    }
    // Read once, so that the emptiness test and the loop see the same list. Channels keep the
    // list's order and repeats are not removed: receivers on 41, 7 and 41 give "41, 7, 41".
    const QList<ZRRPReceiver> receivers = m_remotePollController.receivers();
    if (!receivers.isEmpty()) {
        QStringList channels;
        for (const ZRRPReceiver& receiver : receivers)
            channels << QString::number(receiver.channel);
        if (m_channelView)
            m_channelView->show();
        if (m_channelLabel)
            m_channelLabel->setText(channels.join(QStringLiteral(", ")));
    }
    // Written on every refresh, with or without a session, so a count of zero appears as 0.
    if (m_participantCountLabel)
        m_participantCountLabel->setText(QString::number(m_mobileResponses.connectionCount()));
}
