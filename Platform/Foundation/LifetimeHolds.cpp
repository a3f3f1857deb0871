/*
 * Counts holds per thread only to catch a thread that would wait for itself; the wait ends on the
 * m_none flag, which noneLeft() sets.
 */
#include "Foundation/LifetimeHolds.h"

#include <cstdio>
#include <cstdlib>

void LifetimeHolds::acquire(std::thread::id thread)
{
    const std::lock_guard lock(m_mutex);
    ++m_holders[thread];
}

void LifetimeHolds::release(std::thread::id thread)
{
    const std::lock_guard lock(m_mutex);
    const auto holder = m_holders.find(thread);
    // One thread may hold several times, so its entry goes only when the count reaches zero.
    if (holder != m_holders.end() && --holder->second == 0)
        m_holders.erase(holder);
}

void LifetimeHolds::noneLeft()
{
    {
        const std::lock_guard lock(m_mutex);
        m_none = true;
    }
    m_released.notify_all();
}

void LifetimeHolds::awaitNone()
{
    std::unique_lock lock(m_mutex);
    if (m_holders.contains(std::this_thread::get_id())) {
        std::fputs("LifetimeGuard::end() called by a thread that holds the object: it would wait for itself\n", stderr);
        std::abort();
    }
    m_released.wait(lock, [this] { return m_none; });
}
