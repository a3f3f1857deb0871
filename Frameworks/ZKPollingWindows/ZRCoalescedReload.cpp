/*
 * Keeps at most one delayed run queued: request() sets m_pending under the mutex, and run() clears
 * it under the same mutex.
 */
#include "ZKPollingWindows/ZRCoalescedReload.h"

ZRCoalescedReload::ZRCoalescedReload(DispatchQueue& queue, std::chrono::milliseconds delay,
                                     std::function<void()> reload)
    : m_queue(queue)
    , m_delay(delay)
    , m_reload(std::move(reload))
{
}

ZRCoalescedReload::~ZRCoalescedReload()
{
    m_lifetime.end();
}

void ZRCoalescedReload::request()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending)
            return;
        m_pending = true;
    }
    m_queue.asyncAfter(m_delay, [reload = m_lifetime.handle(this)] {
        if (const auto held = reload.lock())
            held->run();
    });
}

bool ZRCoalescedReload::isPending() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending;
}

void ZRCoalescedReload::run()
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = false;
    }
    // Called with the mutex released, so reload may itself call request() without a deadlock.
    m_reload();
}
