#pragma once

// What the clicker reconnect window needs from its owner.
class ZRRemotePollAlertWindowDelegate
{
public:
    virtual ~ZRRemotePollAlertWindowDelegate() = default;

    virtual void remotePollAlertRetryClicked() = 0;
    // The window closed; the owner drops it.
    virtual void remotePollAlertClosed() = 0;
};
