#pragma once

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKRemotePoll/ZRRPPresenterMessage.h"
#include "ZKRemotePoll/ZRRPReceiver.h"
#include "ZKRemotePoll/ZRRemotePollState.h"

#include <QList>
#include <QString>

#include <atomic>
#include <mutex>

class ZRRemotePollControllerDelegate;

// The clicker-receiver controller (stand-in). No receiver driver exists here, so no receiver
// is ever attached: starting finds none, reports that to the delegate and leaves the state
// none, and a reconnect always fails. A receiver driver (or a test) reports receivers and
// presenter-remote buttons through attachReceiver(), detachReceiver() and
// receivePresenterMessage(); with a receiver attached, starting polls it. Posts the
// notifications of ZKRemotePollNotifications.h. Callable from any thread.
class ZRRemotePollController
{
public:
    explicit ZRRemotePollController(ZRLoggerProtocol& logger = ZRLogger::sharedLogger(),
                                    NotificationCenter& center = NotificationCenter::defaultCenter());
    virtual ~ZRRemotePollController() = default;
    ZRRemotePollController(const ZRRemotePollController&) = delete;
    ZRRemotePollController& operator=(const ZRRemotePollController&) = delete;

    static ZRRemotePollController& sharedController();

    ZRRemotePollControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZRRemotePollControllerDelegate* delegate) { m_delegate = delegate; }

    ZRRemotePollState state() const;
    // The receivers being polled, in the order they were attached; empty unless polling.
    QList<ZRRPReceiver> receivers() const;
    // The channels of receivers(), joined by ", "; empty when none is polled.
    QString channelText() const;

    virtual void startRemotePolling();
    virtual void stopRemotePolling();
    virtual bool reconnect();

    // What a receiver driver reports. A receiver attached again replaces the earlier one of its id;
    // detaching the last polled receiver ends polling and tells the delegate.
    void attachReceiver(const ZRRPReceiver& receiver);
    void detachReceiver(const QString& receiverId);
    // Posted as kNotificationTollexMessage while polling; dropped otherwise.
    void receivePresenterMessage(const ZRRPPresenterMessage& message);

private:
    void setState(ZRRemotePollState state);

    ZRLoggerProtocol& m_logger;
    NotificationCenter& m_center;
    std::atomic<ZRRemotePollControllerDelegate*> m_delegate = nullptr;
    mutable std::mutex m_mutex;
    ZRRemotePollState m_state = ZRRemotePollState::none;
    QList<ZRRPReceiver> m_attached;
};
