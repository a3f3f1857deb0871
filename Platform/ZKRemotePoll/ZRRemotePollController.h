#pragma once

#include "ZRLogger.h"

#include <QString>

#include <atomic>

class ZRRemotePollControllerDelegate;

// The clicker-receiver controller. No receiver can be attached here: starting finds none and
// reports that to the delegate, and a reconnect always fails. Callable from any thread.
class ZRRemotePollController
{
public:
    explicit ZRRemotePollController(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    virtual ~ZRRemotePollController() = default;
    ZRRemotePollController(const ZRRemotePollController&) = delete;
    ZRRemotePollController& operator=(const ZRRemotePollController&) = delete;

    static ZRRemotePollController& sharedController();

    ZRRemotePollControllerDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZRRemotePollControllerDelegate* delegate) { m_delegate = delegate; }

    virtual void startRemotePolling();
    // Nothing runs, so there is nothing to stop.
    virtual void stopRemotePolling() {}
    virtual bool reconnect();

private:
    ZRLoggerProtocol& m_logger;
    std::atomic<ZRRemotePollControllerDelegate*> m_delegate = nullptr;
};
