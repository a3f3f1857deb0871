/*
 * Runs scheduled work on one thread from a map ordered by due time and id. The thread waits on
 * m_changed while the map is empty and sleeps on the clock while the front item is not due; m_wake
 * cuts that sleep short for an earlier item or for destruction.
 */
#include "Foundation/TimerThread.h"

#include <utility>

TimerThread::TimerThread(QString label, const Clock& clock)
    : m_label(std::move(label))
    , m_clock(clock)
    , m_thread([this](std::stop_token stop) { run(stop); })
{
}

TimerThread::~TimerThread()
{
    // Asked before the mutex is taken: the request can run run()'s stop callback on this thread,
    // and that callback locks the same mutex.
    m_thread.request_stop();
    {
        std::lock_guard lock(m_mutex);
        m_wake.request_stop();
    }
    m_changed.notify_all();
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else if (m_thread.joinable())
        m_thread.join();
}

TimerThread::ItemId TimerThread::schedule(Clock::TimePoint due, Work work)
{
    ItemId id = 0;
    {
        std::lock_guard lock(m_mutex);
        id = m_nextId++;
        // With the front due at 500 ms, an item for 300 ms ends the sleep, while one for 700 ms
        // leaves it alone.
        const bool first = m_items.empty() || due < m_items.begin()->first.due;
        m_items.emplace(Key{due, id}, std::move(work));
        if (first)
            m_wake.request_stop();
    }
    m_changed.notify_all();
    return id;
}

TimerThread::ItemId TimerThread::scheduleAfter(std::chrono::milliseconds delay, Work work)
{
    return schedule(m_clock.now() + delay, std::move(work));
}

void TimerThread::cancel(ItemId id)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_items, [id](const auto& item) { return item.first.id == id; });
}

void TimerThread::cancelAll()
{
    std::lock_guard lock(m_mutex);
    m_items.clear();
}

void TimerThread::run(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (m_items.empty()) {
            m_changed.wait(lock, stop, [this] { return !m_items.empty(); });
            continue;
        }
        const auto due = m_items.begin()->first.due;
        if (m_clock.now() < due) {
            // A stop request cannot be taken back, so each sleep needs a fresh source. It is set
            // under the mutex, so schedule() reaches this sleep even if it comes just before
            // sleepUntil().
            m_wake = std::stop_source();
            const auto wake = m_wake.get_token();
            lock.unlock();
            {
                // The thread's own stop also ends the sleep.
                std::stop_callback onStop(stop, [this] {
                    std::lock_guard guard(m_mutex);
                    m_wake.request_stop();
                });
                m_clock.sleepUntil(due, wake);
            }
            lock.lock();
            continue;
        }
        auto work = std::move(m_items.begin()->second);
        m_items.erase(m_items.begin());
        lock.unlock();
        work();
        work = nullptr;
        lock.lock();
    }
}
