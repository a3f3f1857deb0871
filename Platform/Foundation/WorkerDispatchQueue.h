#pragma once

#include "Foundation/DispatchQueue.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// A serial queue (one worker) or a concurrent queue (several workers) of our own threads. The
// workers start when items come that no waiting worker takes, up to the queue's worker count.
// Destroying the queue lets running items finish and drops the ones still waiting.
class WorkerDispatchQueue final : public DispatchQueue
{
public:
    WorkerDispatchQueue(QString label, int workerCount = 1);
    ~WorkerDispatchQueue() override;
    WorkerDispatchQueue(const WorkerDispatchQueue&) = delete;
    WorkerDispatchQueue& operator=(const WorkerDispatchQueue&) = delete;

    const QString& label() const { return m_label; }
    int workerCount() const { return m_workerCount; }

    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;

private:
    using Clock = std::chrono::steady_clock;

    void runWorker();
    bool takeWork(std::unique_lock<std::mutex>& lock, Work& work);
    // Under the lock.
    void startWorkersForReadyItems();

    QString m_label;
    int m_workerCount;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Work> m_ready;
    std::multimap<Clock::time_point, Work> m_delayed;
    bool m_stopping = false;
    // Workers running an item; the others take the next ready one.
    size_t m_running = 0;
    std::vector<std::thread> m_workers;
};
