#include "Foundation/WorkerDispatchQueue.h"

#include <algorithm>
#include <utility>

WorkerDispatchQueue::WorkerDispatchQueue(QString label, int workerCount)
    : m_label(std::move(label))
{
    const int count = std::max(1, workerCount);
    m_workers.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m_workers.emplace_back([this] { runWorker(); });
}

WorkerDispatchQueue::~WorkerDispatchQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (auto& worker : m_workers) {
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach();
        else
            worker.join();
    }
}

// Both notify under the lock: a worker may run the item at once, and its owner may then
// destroy the queue, while the posting thread would still be signalling it.
void WorkerDispatchQueue::async(Work work)
{
    std::lock_guard lock(m_mutex);
    m_ready.push_back(std::move(work));
    m_changed.notify_one();
}

void WorkerDispatchQueue::asyncAfter(std::chrono::milliseconds delay, Work work)
{
    std::lock_guard lock(m_mutex);
    m_delayed.emplace(Clock::now() + delay, std::move(work));
    m_changed.notify_all();
}

bool WorkerDispatchQueue::takeWork(std::unique_lock<std::mutex>& lock, Work& work)
{
    while (!m_stopping) {
        const auto now = Clock::now();
        while (!m_delayed.empty() && m_delayed.begin()->first <= now) {
            m_ready.push_back(std::move(m_delayed.begin()->second));
            m_delayed.erase(m_delayed.begin());
        }
        if (!m_ready.empty()) {
            work = std::move(m_ready.front());
            m_ready.pop_front();
            return true;
        }
        if (m_delayed.empty()) {
            m_changed.wait(lock);
        } else {
            // A copy: another worker may take the delayed item while this one waits.
            const Clock::time_point due = m_delayed.begin()->first;
            m_changed.wait_until(lock, due);
        }
    }
    return false;
}

void WorkerDispatchQueue::runWorker()
{
    std::unique_lock lock(m_mutex);
    Work work;
    while (takeWork(lock, work)) {
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
    }
}
