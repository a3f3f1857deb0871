#pragma once

#include <QString>

// Told of trouble with the clicker receiver, on the controller's threads.
class ZRRemotePollControllerDelegate
{
public:
    virtual ~ZRRemotePollControllerDelegate() = default;

    // The receiver is gone.
    virtual void remotePollExited() = 0;
    // The connection to the receiver was lost or a reconnect failed.
    virtual void mobileResponsesConnectionError() = 0;
    // An error text to show as it is.
    virtual void displayError(const QString& message) = 0;
};
