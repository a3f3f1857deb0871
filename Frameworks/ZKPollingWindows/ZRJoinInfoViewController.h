#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKPollingWindows/ZRJoinSessionDisplay.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZRSettingsController.h"

#include <memory>

class QFrame;
class QLabel;
class ZRQRCodeImageView;
class ZRVelaPollingSession;

// Tells the audience how to join the session: the web address to go to, the join code, a QR
// code of the join address and, while clicker polling is on, the clicker receivers' channels.
// It only reads the session and the settings.
class ZRJoinInfoViewController : public ViewController
{
    Q_OBJECT

public:
    explicit ZRJoinInfoViewController(ZRSettingsController& settings = ZRSettingsController::sharedInstance(),
                                      ZRRemotePollController& remotePoll = ZRRemotePollController::sharedController(),
                                      NotificationCenter& center = NotificationCenter::defaultCenter(),
                                      QWidget* parent = nullptr);
    ~ZRJoinInfoViewController() override;

    std::shared_ptr<ZRVelaPollingSession> pollingSession() const { return m_joinSession.session(); }
    // From any thread; the window shows the session's join information on the main queue.
    void setPollingSession(std::shared_ptr<ZRVelaPollingSession> session)
    {
        m_joinSession.setSession(std::move(session));
    }

    // The receivers' notifications and the clicker settings' reset, from any thread.
    void notificationCallback(const Notification& notification);

protected:
    void viewDidLoad() override;

private:
    void setupUI();
    void updateClickerChannels();
    void updateClickerChannelsOnMainQueue();

    QFrame* m_customViewHolderTopHeading;
    QLabel* m_labelHeadingJoinSession;
    QFrame* m_customViewHolderMiddleSection;
    QLabel* m_labelLinkForGoTo;
    QLabel* m_labelJoinCode;
    QLabel* m_channelNumberLabel;
    QFrame* m_viewClickerChannelsContainer;
    QFrame* m_viewSeparatorVertical1;
    QFrame* m_viewSeparatorVertical2;
    ZRQRCodeImageView* m_imageQRCode;
    ZRSettingsController& m_settings;
    ZRRemotePollController& m_remotePoll;
    NotificationCenter& m_center;
    ZRJoinSessionDisplay m_joinSession;
    ObserverToken m_statusUpdatedToken;
    ObserverToken m_stateChangedToken;
    ObserverToken m_clickerSettingsResetToken;
    LifetimeGuard m_lifetime;
};
