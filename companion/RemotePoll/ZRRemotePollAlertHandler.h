#pragma once

#include "RemotePoll/ZRRemotePollAlertWindowDelegate.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"

#include <QObject>

class ZRRemotePollAlertWindowController;
class ZRRemotePollController;

// Shows the clicker receiver's troubles: an alert when the receiver is gone or reports an
// error, and the reconnect window when the connection is lost. The reports come on any thread;
// everything else happens on the main thread.
class ZRRemotePollAlertHandler : public QObject,
                                 public ZRRemotePollControllerDelegate,
                                 public ZRRemotePollAlertWindowDelegate
{
    Q_OBJECT

public:
    explicit ZRRemotePollAlertHandler(ZRRemotePollController& controller);
    ~ZRRemotePollAlertHandler() override;

    // The composition root's.
    static ZRRemotePollAlertHandler& sharedInstance();

    void remotePollExited() override;
    void mobileResponsesConnectionError() override;
    void displayError(const QString& message) override;

    void remotePollAlertRetryClicked() override;
    void remotePollAlertClosed() override;

    ZRRemotePollAlertWindowController* remotePollAlertController() const { return m_remotePollAlertController; }

private:
    void onMain(std::function<void(ZRRemotePollAlertHandler&)> work);
    void dropAlertController();

    ZRRemotePollController& m_controller;
    ZRRemotePollAlertWindowController* m_remotePollAlertController = nullptr;
};
