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
    // Makes the wake-up receiver on the calling thread, which must be the main thread; without
    // it the first post makes one and moves it there.
    void prepareWakeup();

private:
    class Wakeup;

    // Runs, on the main thread, the jobs that wait when it starts; jobs posted meanwhile wake
    // the main thread again, so they wait behind the events already pending.
    void runPendingJobs();
    // Under the mutex; returns the receiver to post a wake event to, or null when one is pending.
    QObject* claimWakeup();

    std::mutex m_mutex;
    std::deque<Work> m_jobs;
    bool m_wakePending = false;
    QObject* m_wakeup = nullptr; // made once, lives as long as the process
};
