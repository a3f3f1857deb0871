#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"

#include <vector>

class Notification;
class NotificationCenter;
class QLabel;
class ZRMobileResponsesWebServiceProtocol;
class ZRRemotePollController;
class ZRVelaPollingSession;

// The strip's connection panel: the session participants join (or none, or simulated polling)
// and the channels of the connected clicker receivers. Redraws on the main queue whenever the
// session connects or disconnects or the receivers change.
class ZRConnectionInfoViewController : public ViewController
{
    Q_OBJECT

public:
    ZRConnectionInfoViewController(ZRMobileResponsesWebServiceProtocol& mobileResponses, ZRVelaPollingSession& session,
                                   ZRRemotePollController& remotePoll, NotificationCenter& center,
                                   QWidget* parent = nullptr);

    QLabel* connectionLabel() const { return m_connectionLabel; }
    QLabel* channelLabel() const { return m_channelLabel; }

    // Any thread.
    void notificationCallback(const Notification& notification);

protected:
    void viewDidLoad() override;

private:
    void updateConnectionLabel();

    ZRMobileResponsesWebServiceProtocol& m_mobileResponses;
    ZRVelaPollingSession& m_session;
    ZRRemotePollController& m_remotePoll;
    NotificationCenter& m_center;
    QLabel* m_connectionLabel;
    QLabel* m_channelLabel;
    std::vector<ObserverToken> m_observers;
};
