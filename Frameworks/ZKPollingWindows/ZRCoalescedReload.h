#pragma once

#include "Foundation/DispatchQueue.h"
#include "Foundation/LifetimeGuard.h"

#include <chrono>
#include <functional>
#include <mutex>

// Folds a burst of requests into one run of reload, delay after the first request of the burst,
// on queue. A request from any thread either joins the run that is pending or schedules one; the
// pending mark is cleared before reload runs, so a request made while reload builds its result
// schedules the next run and no request goes unserved.
class ZRCoalescedReload
{
public:
    ZRCoalescedReload(DispatchQueue& queue, std::chrono::milliseconds delay, std::function<void()> reload);
    ~ZRCoalescedReload();
    ZRCoalescedReload(const ZRCoalescedReload&) = delete;
    ZRCoalescedReload& operator=(const ZRCoalescedReload&) = delete;

    void request();
    bool isPending() const;

private:
    void run();

    DispatchQueue& m_queue;
    const std::chrono::milliseconds m_delay;
    const std::function<void()> m_reload;
    mutable std::mutex m_mutex;
    bool m_pending = false;
    LifetimeGuard m_lifetime;
};
