#pragma once

#include "Foundation/Clock.h"

#include <optional>

// The countdown of a poll, measured on a clock. Not thread-safe: its owner guards it.
// Whole seconds are reported rounded up, so a countdown started with 30 reads 30 until a full
// second has passed, then 29, and reaches 0 exactly when its time is used up.
class ZRPollingCountdown
{
public:
    static constexpr int kStepSeconds = 10;
    static constexpr int kMaximumSeconds = 999;

    explicit ZRPollingCountdown(const Clock& clock);

    // Starts running from seconds (clamped to 0 ... kMaximumSeconds).
    void start(int seconds);
    void stop();

    // A countdown has been started and has neither run out nor been stopped.
    bool isActive() const { return m_active; }
    bool isRunning() const { return m_active && m_runningSince.has_value(); }
    // 0 when not active.
    int remainingSeconds() const;

    void pause();
    void resume();
    // Adds (or, negative, takes away) seconds; the result is clamped to 0 ... kMaximumSeconds.
    void addSeconds(int seconds);

    // When the reading drops to the next whole second; none unless running with time left.
    std::optional<Clock::TimePoint> nextTickTime() const;

private:
    using Milliseconds = std::chrono::milliseconds;

    Milliseconds remaining() const;

    const Clock& m_clock;
    bool m_active = false;
    // Time left when the countdown last started, resumed or changed.
    Milliseconds m_remainingAtMark{0};
    std::optional<Clock::TimePoint> m_runningSince;
};
