#include "Foundation/WorkerDispatchQueue.h"

#include <algorithm>
#include <system_error>
#include <utility>

WorkerDispatchQueue::WorkerDispatchQueue(QString label, int workerCount)
    : m_label(std::move(label))
    , m_workerCount(std::max(1, workerCount))
{
    m_workers.reserve(static_cast<size_t>(m_workerCount));
}

WorkerDispatchQueue::~WorkerDispatchQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // No worker starts once the queue stops.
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
    startWorkersForReadyItems();
    m_changed.notify_one();
}

void WorkerDispatchQueue::asyncAfter(std::chrono::milliseconds delay, Work work)
{
    std::lock_guard lock(m_mutex);
    m_delayed.emplace(Clock::now() + delay, std::move(work));
    // A worker waits for the item to be due.
    if (m_workers.empty() && !m_stopping)
        m_workers.emplace_back([this] { runWorker(); });
    m_changed.notify_all();
}

void WorkerDispatchQueue::startWorkersForReadyItems()
{
    while (!m_stopping && m_ready.size() > m_workers.size() - m_running
           && m_workers.size() < static_cast<size_t>(m_workerCount)) {
        try {
            m_workers.emplace_back([this] { runWorker(); });
        } catch (const std::system_error&) {
            // Without a thread of its own the queue cannot run anything; with one, it goes on
            // with the workers it has.
            if (m_workers.empty())
                throw;
            return;
        }
    }
}

bool WorkerDispatchQueue::takeWork(std::unique_lock<std::mutex>& lock, Work& work)
{
    while (!m_stopping) {
        const auto now = Clock::now();
        while (!m_delayed.empty() && m_delayed.begin()->first <= now) {
            m_ready.push_back(std::move(m_delayed.begin()->second));
            m_delayed.erase(m_delayed.begin());
        }
        startWorkersForReadyItems();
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
        ++m_running;
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
        --m_running;
    }
}
