#pragma once

#include "AppKit/ViewController.h"

class NotificationCenter;
class QLabel;
class QPushButton;
class ZRMobileResponsesWebServiceProtocol;

// The mobile-responses session window's content (stand-in). "Start Session" asks the service
// for a session, which cannot be reached here: the window says so and nothing else happens.
// "Start Simulated Session" posts kNotificationSimulatedSessionStarted, and nothing else (the
// program's observers turn simulated polling on), and the window closes. Closing it without a
// session (Cancel, Escape or the window's close button) posts kMobileResponseConnectionCancelled.
// Main thread.
class ZRMobileResponsesContainerViewController : public ViewController
{
    Q_OBJECT

public:
    ZRMobileResponsesContainerViewController(ZRMobileResponsesWebServiceProtocol& webService,
                                             NotificationCenter& center, QWidget* parent = nullptr);

    // Which program shows the window (0 the presenter's dashboard); set before the window shows.
    int containerMode() const { return m_containerMode; }
    void setContainerMode(int mode) { m_containerMode = mode; }

Q_SIGNALS:
    // The window is done: a session started or the presenter cancelled.
    void finished();

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;

private:
    void startSession();
    void startSimulatedSession();
    void showSessionFailure(const QString& message);
    void cancel();

    ZRMobileResponsesWebServiceProtocol& m_webService;
    NotificationCenter& m_center;
    int m_containerMode = 0;
    bool m_finishing = false;
    QPushButton* m_startSessionButton;
    QLabel* m_sessionStatusLabel;
    QPushButton* m_simulatedSessionButton;
    QPushButton* m_cancelButton;
};
