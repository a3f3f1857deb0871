#pragma once

#include "Foundation/DispatchQueue.h"

#include <deque>
#include <mutex>

class QObject;

// Runs work on the Qt GUI thread, through the application's event loop. The jobs wait in a
// queue of this class under its own mutex; the event that wakes the main thread carries none
// of them, so every hand-off goes through the mutex.
class MainDispatchQueue final : public DispatchQueue
{
public:
    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;

private:
    class Wakeup;

    // Runs, on the main thread, the jobs that wait when it starts; jobs posted meanwhile wake
    // the main thread again, so they wait behind the events already pending.
    void runPendingJobs();
    // Under the mutex; returns the receiver to post a wake event to, or null when one is pending.
    QObject* claimWakeup();

    std::mutex mutex_;
    std::deque<Work> jobs_;
    bool wakePending_ = false;
    QObject* wakeup_ = nullptr; // made once, lives as long as the process
};
