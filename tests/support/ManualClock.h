#pragma once

#include "Foundation/Clock.h"

#include <condition_variable>
#include <mutex>

// A clock for tests: time stands still until the test advances it.
class ManualClock final : public Clock
{
public:
    TimePoint now() const override;
    void sleepUntil(TimePoint deadline, std::stop_token stop) const override;

    void advance(std::chrono::milliseconds step);
    // Number of threads sleeping on this clock right now.
    int sleeperCount() const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_changed;
    TimePoint m_now{std::chrono::hours(1)};
    mutable int m_sleepers = 0;
};
