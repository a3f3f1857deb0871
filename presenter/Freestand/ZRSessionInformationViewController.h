#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"

#include <QLabel>
#include <QPointer>

#include <vector>

class Notification;
class NotificationCenter;
class ZRMobileResponsesWebServiceProtocol;
class ZRRemotePollController;

// The strip's session-information panel: the mobile-response session it is connected to, the
// channels of the connected clicker receivers and the number of connected participants. Redraws
// on the main queue whenever the session or the receivers report a change.
class ZRSessionInformationViewController : public ViewController
{
    Q_OBJECT

public:
    ZRSessionInformationViewController(ZRMobileResponsesWebServiceProtocol& mobileResponses,
                                       ZRRemotePollController& remotePollController, NotificationCenter& center,
                                       QWidget* parent = nullptr);

    QLabel* sessionIdLabel() const { return m_sessionIdLabel; }
    void setSessionIdLabel(QLabel* label) { m_sessionIdLabel = label; }
    QWidget* channelView() const { return m_channelView; }
    void setChannelView(QWidget* view) { m_channelView = view; }
    QLabel* channelLabel() const { return m_channelLabel; }
    void setChannelLabel(QLabel* label) { m_channelLabel = label; }
    QLabel* participantCountLabel() const { return m_participantCountLabel; }
    void setParticipantCountLabel(QLabel* label) { m_participantCountLabel = label; }
    bool collapsed() const { return m_collapsed; }

    // Any thread.
    virtual void notificationCallback(const Notification& notification);
    // Main thread.
    virtual void updateSessionInformation();

protected:
    void viewDidLoad() override;

private:
    void buildView();

    ZRMobileResponsesWebServiceProtocol& m_mobileResponses;
    ZRRemotePollController& m_remotePollController;
    NotificationCenter& m_center;
    QPointer<QLabel> m_sessionIdLabel;
    QPointer<QWidget> m_channelView;
    QPointer<QLabel> m_channelLabel;
    QPointer<QLabel> m_participantCountLabel;
    bool m_collapsed = false;
    // Last: unregistered before anything they call is gone.
    std::vector<ObserverToken> m_observers;
};
