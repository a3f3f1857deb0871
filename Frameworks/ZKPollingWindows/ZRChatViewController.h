#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/GuardedSharedPointer.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "ZKWebService/ZRVelaWebService.h"

#include <QList>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class ZRVelaPollingSession;

// The chat of the session as speech bubbles, oldest first, and a field to send the presenter's
// message through the web service. Nothing is sent while the session runs simulated.
class ZRChatViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRChatViewController(ZRVelaWebServiceProtocol& webService = ZRVelaWebService::sharedInstance(),
                                  ZRAvatarService& avatars = ZRAvatarService::sharedInstance(),
                                  NotificationCenter& center = NotificationCenter::defaultCenter(),
                                  QWidget* parent = nullptr);
    ~ZRChatViewController() override;

    std::shared_ptr<ZRVelaPollingSession> pollingSession() const;
    // From any thread; the messages are reloaded on the main queue.
    void setPollingSession(std::shared_ptr<ZRVelaPollingSession> session);

    const QList<ZRVelaChatMessage>& chatMessages() const { return m_chatMessages; }
    // What follows the sender's name in a message's header: ", " role ", " time ("h:mm AP").
    static QString headerDetail(const ZRVelaChatMessage& message);

    // The send button's action; any other sender is ignored.
    void buttonClicked(QObject* sender);
    // Return in the message field; any other sender is ignored.
    void enterPressed(QObject* sender);
    // The message-received notification, from any thread.
    void notificationCallback(const Notification& notification);

protected:
    void viewDidLoad() override;

private:
    void controlTextDidChange();
    void setInputEnabled(bool enabled);
    void sendMessage();
    void sentMessage(bool sent);
    void reloadMessages();
    void scrollToEndIfAsked();

    QScrollArea* m_tableView;
    QWidget* m_rows;
    QVBoxLayout* m_rowsLayout;
    QLabel* m_emptyLabel;
    QLineEdit* m_messageTextField;
    QPushButton* m_sendButton;
    ZRVelaWebServiceProtocol& m_webService;
    ZRAvatarService& m_avatars;
    NotificationCenter& m_center;
    GuardedSharedPointer<ZRVelaPollingSession> m_pollingSession;
    QList<ZRVelaChatMessage> m_chatMessages;
    // Set by a reload made while the end was shown, until the list has grown to its new end.
    bool m_scrollToEnd = false;
    ObserverToken m_messageReceivedToken;
    LifetimeGuard m_lifetime;
};
