#pragma once

#include <chrono>
#include <stop_token>

// The time source of timer threads; tests install a clock they move by hand.
class Clock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;
    // Returns once now() has reached deadline or stop has been requested.
    virtual void sleepUntil(TimePoint deadline, std::stop_token stop) const = 0;

    // The steady clock of the machine.
    static const Clock& system();
};
