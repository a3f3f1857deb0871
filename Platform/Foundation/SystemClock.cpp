/*
 * Supplies the shared default clock and its interruptible sleep.
 */
#include "Foundation/SystemClock.h"

#include <condition_variable>
#include <mutex>

const Clock& Clock::system()
{
    static const SystemClock clock;
    return clock;
}

Clock::TimePoint SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

void SystemClock::sleepUntil(TimePoint deadline, std::stop_token stop) const
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is always false, so a spurious wake-up goes back to waiting and only the
    // deadline or a stop request ends the sleep.
    wake.wait_until(lock, stop, deadline, [] { return false; });
}
