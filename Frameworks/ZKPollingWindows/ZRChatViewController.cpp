/*
 * Shows the session's chat as a scrolling column of rows and sends what is typed below it. A new
 * session or a message-received notification, on whatever thread, only queues reloadMessages() on
 * the main queue, where the widgets are touched. The reload compares the session's list with
 * m_chatMessages, the copy that matches the rows shown, and adds the rows still lacking. Sending
 * goes the other way: sendMessage() locks the input, the web service answers, and sentMessage()
 * unlocks it. A sent message gets its row from a reload, not from the send path.
 */
#include "ZKPollingWindows/ZRChatViewController.h"

#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRChatTableCellView.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZKWebServiceNotifications.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

ZRChatViewController::ZRChatViewController(ZRVelaWebServiceProtocol& webService, ZRAvatarService& avatars,
                                           NotificationCenter& center, QWidget* parent)
    : ViewController(parent)
    , m_tableView(new QScrollArea(this))
    , m_rows(new QWidget)
    , m_rowsLayout(new QVBoxLayout(m_rows))
    , m_emptyLabel(new QLabel(tr("No messages yet.", "chat empty list"), m_rows))
    , m_messageTextField(new QLineEdit(this))
    , m_sendButton(new QPushButton(tr("Send", "chat send button"), this))
    , m_webService(webService)
    , m_avatars(avatars)
    , m_center(center)
{
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_messageTextField->setObjectName(QStringLiteral("messageTextField"));
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    setWindowTitle(tr("Chat", "chat window title"));

    // The style sheet selects by this object name, so that the white background is not inherited
    // by the labels in the rows.
    m_rows->setObjectName(QStringLiteral("chatRows"));
    m_rows->setStyleSheet(QStringLiteral("#chatRows { background: white; }"));
    m_rowsLayout->setContentsMargins(4, 8, 4, 8);
    m_rowsLayout->setSpacing(0);
    m_emptyLabel->setTextFormat(Qt::PlainText);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    m_emptyLabel->setMinimumHeight(120);
    // The bubbles, then the empty state, then a stretch that keeps the bubbles at the top.
    m_rowsLayout->addWidget(m_emptyLabel);
    // The empty label and this stretch stay the last two items of the layout; reloadMessages()
    // counts on that when it inserts and removes rows.
    m_rowsLayout->addStretch(1);
    // The scroll area takes ownership of m_rows, which was created without a parent.
    m_tableView->setWidget(m_rows);
    m_tableView->setWidgetResizable(true);
    m_tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tableView->setMinimumSize(380, 360);
    // New rows get their height only in a later layout pass, so the bar's maximum grows after
    // reloadMessages() has returned. This signal is where the scroll reaches the real end. The
    // setValue() made there does not emit actionTriggered, so it does not cancel the request as a
    // user's scroll does.
    connect(m_tableView->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { scrollToEndIfAsked(); });
    // A presenter who scrolls takes over from the pending scroll to the end.
    connect(m_tableView->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { m_scrollToEnd = false; });

    m_messageTextField->setPlaceholderText(tr("Type a message", "chat message placeholder"));
    m_messageTextField->setMinimumHeight(28);
    ZRWindowLook::makePrimary(m_sendButton);
    m_sendButton->setMinimumHeight(28);
    connect(m_messageTextField, &QLineEdit::textChanged, this, [this] { controlTextDidChange(); });
    connect(m_messageTextField, &QLineEdit::returnPressed, this, [this] { enterPressed(m_messageTextField); });
    connect(m_sendButton, &QPushButton::clicked, this, [this] { buttonClicked(m_sendButton); });

    auto* input = new QHBoxLayout;
    input->setSpacing(8);
    input->addWidget(m_messageTextField, 1);
    input->addWidget(m_sendButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    layout->addWidget(m_tableView, 1);
    layout->addLayout(input);
}

ZRChatViewController::~ZRChatViewController()
{
    // The observer's callback uses a bare this and takes handles from m_lifetime, so it goes
    // before the lifetime ends. Blocks still queued on the main queue then find no live controller
    // and do nothing.
    m_messageReceivedToken.reset();
    m_lifetime.end();
}

std::shared_ptr<ZRVelaPollingSession> ZRChatViewController::pollingSession() const
{
    return m_pollingSession.get();
}

void ZRChatViewController::setPollingSession(std::shared_ptr<ZRVelaPollingSession> session)
{
    // The queued block reads the session when it runs, so after two quick calls both reloads use
    // the later session.
    m_pollingSession.set(std::move(session));
    Dispatch::main().async([controller = m_lifetime.handle(this)] {
        if (ZRChatViewController* alive = controller.alive())
            alive->reloadMessages();
    });
}

QString ZRChatViewController::headerDetail(const ZRVelaChatMessage& message)
{
    const QString role = message.sender.role == ZRVelaParticipantRole::instructor ? tr("Instructor", "instructor label")
                                                                                  : tr("Learner", "learner string");
    // A 14:05 local time reads "2:05 PM" in an English locale.
    const QString time = QLocale().toString(message.date.toLocalTime().time(), QStringLiteral("h:mm AP"));
    return QStringLiteral(", %1, %2").arg(role, time);
}

void ZRChatViewController::viewDidLoad()
{
    m_sendButton->setEnabled(false);
    // Observed before the first reload, so a message that arrives between the two steps still
    // leads to a reload.
    m_messageReceivedToken =
        m_center.addObserver(kNotificationChatMessageReceived,
                             [this](const Notification& notification) { notificationCallback(notification); });
    reloadMessages();
}

void ZRChatViewController::buttonClicked(QObject* sender)
{
    if (sender == m_sendButton)
        sendMessage();
}

void ZRChatViewController::enterPressed(QObject* sender)
{
    if (sender == m_messageTextField)
        sendMessage();
}

void ZRChatViewController::notificationCallback(const Notification& notification)
{
    // The notification is only a signal: its content is not read, and the reload fetches the whole
    // list from the session.
    if (notification.name() != kNotificationChatMessageReceived)
        return;
    Dispatch::main().async([controller = m_lifetime.handle(this)] {
        if (ZRChatViewController* alive = controller.alive())
            alive->reloadMessages();
    });
}

void ZRChatViewController::controlTextDidChange()
{
    // A text of spaces alone counts as empty. This also runs when sentMessage() clears the field.
    m_sendButton->setEnabled(!m_messageTextField->text().trimmed().isEmpty());
}

void ZRChatViewController::setInputEnabled(bool enabled)
{
    m_messageTextField->setEnabled(enabled);
    // Enabling the input does not by itself enable the button: with an empty field it stays off.
    m_sendButton->setEnabled(enabled && !m_messageTextField->text().trimmed().isEmpty());
}

void ZRChatViewController::sendMessage()
{
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    // Return in the field gets here without passing the button's enabled state, so the empty text
    // has to be checked again.
    if (!session || m_messageTextField->text().trimmed().isEmpty())
        return;
    if (session->allowSimulated()) {
        ZRAlertHandler::showAlert(kAppName.toString(),
                                  tr("A simulated session sends no chat messages: nobody "
                                     "receives them.",
                                     "chat send in a simulated session alert"));
        // The field has been neither locked nor cleared, so the typed text stays.
        return;
    }
    // While the request runs, the locked field prevents a second send and keeps the text
    // unchanged, so that sentMessage() clears exactly what was sent.
    setInputEnabled(false);
    // The text goes out as typed; trimming serves only the empty check. The completion moves to
    // the main queue before it looks for the controller, which may be gone by then.
    m_webService.sendChatMessage(m_messageTextField->text(), [controller = m_lifetime.handle(this)](bool sent) {
        Dispatch::main().async([controller, sent] {
            if (ZRChatViewController* alive = controller.alive())
                alive->sentMessage(sent);
        });
    });
}

void ZRChatViewController::sentMessage(bool sent)
{
    // A message that did not go out stays in the field to be sent again.
    if (sent)
        m_messageTextField->clear();
    // Comes after the clearing, because the button follows the field's text: off after a success,
    // on again after a failure. The field must also be enabled before it can take the focus.
    setInputEnabled(true);
    m_messageTextField->setFocus();
    if (!sent)
        ZRAlertHandler::showAlert(kAppName.toString(), tr("Your message could not be sent.", "chat send failed alert"));
}

void ZRChatViewController::reloadMessages()
{
    const QScrollBar* bar = m_tableView->verticalScrollBar();
    // Measured before rows are added, since new rows move the end. A list that does not scroll yet
    // has value 0 and maximum 0 and so counts as being at its end; a reader at 200 of 300 is left
    // there.
    const bool atEnd = bar->value() >= bar->maximum();
    const std::shared_ptr<ZRVelaPollingSession> session = pollingSession();
    const QList<ZRVelaChatMessage> messages = session ? session->getChatMessages() : QList<ZRVelaChatMessage>();
    // Messages only come after the ones shown: their rows stay, and only new rows are added.
    qsizetype kept = m_chatMessages.size();
    if (messages.size() < kept) {
        // Stops at the empty label and the stretch: three rows make five items, and three are
        // taken. takeAt() hands over the item but does not delete its widget, so both are deleted
        // here.
        while (m_rowsLayout->count() > 2) {
            QLayoutItem* item = m_rowsLayout->takeAt(0);
            delete item->widget();
            delete item;
        }
        kept = 0;
    }
    m_chatMessages = messages;
    for (qsizetype index = kept; index < m_chatMessages.size(); ++index) {
        const ZRVelaChatMessage& message = m_chatMessages.at(index);
        auto* row = new ZRChatTableCellView(m_rows);
        row->setMessage(message, headerDetail(message),
                        m_avatars.avatar(message.sender.email, message.sender.firstName, message.sender.lastName));
        // The index of the message is also the row's place in the layout, because the rows come
        // first. With three rows kept and five messages, the new rows go in at 3 and 4 and push
        // the empty label to 5.
        m_rowsLayout->insertWidget(static_cast<int>(index), row);
    }
    m_emptyLabel->setVisible(m_chatMessages.isEmpty());

    m_scrollToEnd = atEnd && !m_chatMessages.isEmpty();
    // Covers a reload that leaves the range unchanged; growth is handled through rangeChanged.
    scrollToEndIfAsked();
}

void ZRChatViewController::scrollToEndIfAsked()
{
    // The request stays set after the scroll, so that several range changes in a row each follow
    // the end; a user's scroll or the next reload changes it.
    if (m_scrollToEnd)
        m_tableView->verticalScrollBar()->setValue(m_tableView->verticalScrollBar()->maximum());
}
