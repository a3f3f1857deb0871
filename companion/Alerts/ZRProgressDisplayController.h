#pragma once

#include "Alerts/ZRProgressDisplayProtocol.h"
#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"
#include "Foundation/Clock.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QTimer;
class ZRLoggerProtocol;

// A small window with a busy indicator and one line of text, shown application-modal while
// background work waits for PowerPoint. Whoever sees the work end calls hideModalProgress. A window that
// nobody hides closes itself, with an error log, once the add-in has been silent for the
// time-out. The composition root makes the companion's one on the main thread at start-up.
class ZRProgressDisplayController final : public WindowController, public ZRProgressDisplayProtocol
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};
    // How often a modal run compares the add-in's silence with the time-out.
    static constexpr std::chrono::milliseconds kTimeoutCheckInterval{100};
    // How long the text stays after the work has ended.
    static constexpr std::chrono::milliseconds kLingerTime{250};

    explicit ZRProgressDisplayController(ZRLoggerProtocol& logger, std::chrono::milliseconds timeout = kDefaultTimeout,
                                         const Clock& clock = Clock::system());
    ~ZRProgressDisplayController() override;

    // Main thread. Shows the window modal, submits block to the global queue and returns.
    void showModalProgress(const QString& text, std::function<void()> block = {}) override;
    // Any thread. Ends the modal run (or one about to start) and clears and hides the window.
    void hideModalProgress() override;
    // Any thread. The add-in was heard from: the time-out of a modal run starts again.
    void addInHeardFrom() override;

    void startProgress(const QString& text);
    void stopProgress();

    bool isModalRunning() const { return m_modalRunning; }

protected:
    // Keeps Escape from closing the window while the work goes on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkTimeout();
    void finish(unsigned session);
    void endRun();

    ZRLoggerProtocol& m_logger;
    std::chrono::milliseconds m_timeout;
    const Clock& m_clock;
    std::atomic<Clock::TimePoint> m_lastHeard{};
    QDialog* m_dialog;
    QProgressBar* m_progressIndicator;
    QLabel* m_progressText;
    QTimer* m_timeoutCheck;
    QTimer* m_linger;
    bool m_modalRunning = false;
    // Counts modal runs; a hide ends only the run that was current when it was asked for.
    std::atomic<unsigned> m_session = 0;
};
