/*
 * Blocks sleepers on a condition variable until advance() moves the time to their deadline or a
 * stop is requested.
 */
#include "support/ManualClock.h"

Clock::TimePoint ManualClock::now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualClock::sleepUntil(TimePoint deadline, std::stop_token stop) const
{
    std::unique_lock lock(m_mutex);
    // Counted under the mutex that the wait releases, so a test that sees the sleeper can advance
    // without missing it.
    ++m_sleepers;
    m_changed.wait(lock, stop, [&] { return m_now >= deadline; });
    --m_sleepers;
}

void ManualClock::advance(std::chrono::milliseconds step)
{
    {
        std::lock_guard lock(m_mutex);
        m_now += step;
    }
    m_changed.notify_all();
}

int ManualClock::sleeperCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sleepers;
}
