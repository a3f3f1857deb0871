#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"
#include "ZKPolling/ZRPollingSessionCountdownDelegate.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPointer>

class ZRAnalyticsReporter;
class ZRSettingsController;
class ZRVelaPollingSession;

// The strip's footer: the countdown time with play/pause, add and subtract buttons, and an area
// for the anonymous-responses indicator. It receives the session's countdown; while no question
// is polled the add and subtract buttons move its own stored time in steps of 5 seconds, and it
// follows the Freestand countdown setting. Countdown calls arrive on the session's threads; every
// control is changed on the main queue.
class ZRLecternFooterViewController : public ViewController, public ZRPollingSessionCountdownDelegate
{
    Q_OBJECT

public:
    static constexpr int kStoredTimeStep = 5;
    static constexpr int kLongestStoredTime = 999;

    ZRLecternFooterViewController(ZRVelaPollingSession& session, ZRSettingsController& settings,
                                  ZRAnalyticsReporter& analyticsReporter, QWidget* parent = nullptr);
    // Stops being the session's countdown receiver, unless another has taken over.
    ~ZRLecternFooterViewController() override;

    // Minutes, a colon and two-digit seconds: 0:00, 1:05, 10:00, 16:39.
    static QString countdownText(int seconds);

    QWidget* countdownTimerView() const { return m_countdownTimerView; }
    void setCountdownTimerView(QWidget* view) { m_countdownTimerView = view; }
    QAbstractButton* subtractTimeButton() const { return m_subtractTimeButton; }
    void setSubtractTimeButton(QAbstractButton* button) { m_subtractTimeButton = button; }
    QAbstractButton* addTimeButton() const { return m_addTimeButton; }
    void setAddTimeButton(QAbstractButton* button) { m_addTimeButton = button; }
    QAbstractButton* playPauseButton() const { return m_playPauseButton; }
    void setPlayPauseButton(QAbstractButton* button) { m_playPauseButton = button; }
    QLabel* countdownTimeLabel() const { return m_countdownTimeLabel; }
    void setCountdownTimeLabel(QLabel* label) { m_countdownTimeLabel = label; }
    QWidget* anonymousView() const { return m_anonymousView; }
    void setAnonymousView(QWidget* view) { m_anonymousView = view; }
    QLabel* anonymousLabel() const { return m_anonymousLabel; }
    void setAnonymousLabel(QLabel* label) { m_anonymousLabel = label; }
    QLabel* anonymousImageView() const { return m_anonymousImageView; }
    void setAnonymousImageView(QLabel* view) { m_anonymousImageView = view; }

    int storedCountdownTime() const { return m_storedCountdownTime; }
    // Whether a question opened from the strip gets the session's countdown.
    bool countdownTimerVisible() const { return m_countdownTimerVisible; }
    bool anonymousVisible() const { return m_anonymousVisible; }
    bool collapsed() const { return m_collapsed; }
    const QIcon& playImage() const { return m_playImage; }
    const QIcon& pauseImage() const { return m_pauseImage; }

    void buttonClicked(QObject* sender);
    // Called with a key path when an observed setting changed.
    void observeValue(const QString& forKeyPath);

    void startedCountdownTimer() override;
    void countdownTimerStopped() override;
    void updatedCountdownTime(int countdownTime) override;

protected:
    void viewDidLoad() override;

private:
    void buildView();
    void showStoredTimeFromSetting();
    void changeStoredTime(int seconds);
    void showPlayPauseImage();
    template <typename Work>
    void onMainQueue(Work work);

    ZRVelaPollingSession& m_session;
    ZRSettingsController& m_settings;
    ZRAnalyticsReporter& m_analyticsReporter;

    QPointer<QWidget> m_countdownTimerView;
    QPointer<QAbstractButton> m_subtractTimeButton;
    QPointer<QAbstractButton> m_addTimeButton;
    QPointer<QAbstractButton> m_playPauseButton;
    QPointer<QLabel> m_countdownTimeLabel;
    QPointer<QWidget> m_anonymousView;
    QPointer<QLabel> m_anonymousLabel;
    QPointer<QLabel> m_anonymousImageView;
    int m_storedCountdownTime = 0;
    bool m_countdownTimerVisible = false;
    bool m_anonymousVisible = false;
    bool m_collapsed = false;
    QIcon m_playImage;
    QIcon m_pauseImage;

    ObserverToken m_countdownSettingObserver;
};
