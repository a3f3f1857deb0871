#pragma once

#include "AppKit/ViewController.h"
#include "ZKPolling/ZRPollingSessionCountdownDelegate.h"

#include <QString>

class CustomNSButtonCell;
class QAbstractButton;
class QLabel;
class ZRAnalyticsReporter;
class ZRVelaPollingSession;

// The strip's countdown panel: the time left on the polled question's countdown, and buttons that
// pause or resume it and add or take away time. The countdown runs in the session; the panel
// forwards presses and redraws on the main thread when the session reports a start or a tick.
class ZRCountdownViewController : public ViewController, public ZRPollingSessionCountdownDelegate
{
    Q_OBJECT

public:
    ZRCountdownViewController(ZRVelaPollingSession& session, ZRAnalyticsReporter& analytics, QWidget* parent = nullptr);
    ~ZRCountdownViewController() override;

    QLabel* countdownTimeLabel() const { return m_countdownTimeLabel; }
    CustomNSButtonCell* playPauseButton() const { return m_playPauseButton; }
    CustomNSButtonCell* addTimeButton() const { return m_addTimeButton; }
    CustomNSButtonCell* subtractTimeButton() const { return m_subtractTimeButton; }
    QString playImage() const { return m_playImage; }
    QString pauseImage() const { return m_pauseImage; }

    void buttonClicked(QAbstractButton* sender);

    void startedCountdownTimer() override;
    void countdownTimerStopped() override;
    void updatedCountdownTime(int countdownTime) override;

protected:
    void viewDidLoad() override;

private:
    void updateCountdownTime();
    void updatePlayPauseImage();
    // Runs work on the main queue while this panel still exists.
    void onMain(void (ZRCountdownViewController::*work)());

    ZRVelaPollingSession& m_session;
    ZRAnalyticsReporter& m_analytics;
    // Before the buttons, which start with the play image.
    const QString m_playImage = QStringLiteral("countdown_play");
    const QString m_pauseImage = QStringLiteral("countdown_pause");
    QLabel* m_countdownTimeLabel;
    CustomNSButtonCell* m_playPauseButton;
    CustomNSButtonCell* m_addTimeButton;
    CustomNSButtonCell* m_subtractTimeButton;
};
