/*
 * Works out a countdown from two stored values, the time left at a mark and the moment it began
 * running from there, with no timer of its own. An active countdown without a start moment is
 * paused. The owner asks nextTickTime when to read it again.
 */
#include "ZKPolling/ZRPollingCountdown.h"

#include <algorithm>

using namespace std::chrono;

namespace {

milliseconds clampedSeconds(milliseconds value)
{
    return std::clamp(value, milliseconds(0), milliseconds(seconds(ZRPollingCountdown::kMaximumSeconds)));
}

} // namespace

ZRPollingCountdown::ZRPollingCountdown(const Clock& clock)
    : m_clock(clock)
{
}

void ZRPollingCountdown::start(int startSeconds)
{
    m_active = true;
    m_remainingAtMark = clampedSeconds(seconds(startSeconds));
    m_runningSince = m_clock.now();
}

void ZRPollingCountdown::stop()
{
    m_active = false;
    m_remainingAtMark = milliseconds(0);
    m_runningSince.reset();
}

ZRPollingCountdown::Milliseconds ZRPollingCountdown::remaining() const
{
    if (!m_active)
        return milliseconds(0);
    if (!m_runningSince)
        return m_remainingAtMark;
    const auto elapsed = duration_cast<milliseconds>(m_clock.now() - *m_runningSince);
    return std::max(milliseconds(0), m_remainingAtMark - elapsed);
}

int ZRPollingCountdown::remainingSeconds() const
{
    // Rounded up: 29,001 ms left reads 30, and 29,000 ms reads 29.
    return static_cast<int>(ceil<seconds>(remaining()).count());
}

void ZRPollingCountdown::pause()
{
    if (!isRunning())
        return;
    // The time left must be read before the start moment is cleared, because it is computed from
    // that moment.
    m_remainingAtMark = remaining();
    m_runningSince.reset();
}

void ZRPollingCountdown::resume()
{
    if (!m_active || m_runningSince)
        return;
    m_runningSince = m_clock.now();
}

void ZRPollingCountdown::addSeconds(int delta)
{
    if (!m_active)
        return;
    const bool running = isRunning();
    // The new mark already has the elapsed time taken off, so a running countdown must restart
    // from now or that time would count twice.
    m_remainingAtMark = clampedSeconds(remaining() + seconds(delta));
    if (running)
        m_runningSince = m_clock.now();
}

std::optional<Clock::TimePoint> ZRPollingCountdown::nextTickTime() const
{
    if (!isRunning())
        return std::nullopt;
    const auto left = remaining();
    if (left <= milliseconds(0))
        return std::nullopt;
    // With 29,400 ms left the reading is 30 and the next is 29, so the tick is due in 400 ms.
    const auto nextReading = ceil<seconds>(left) - seconds(1);
    return m_clock.now() + (left - duration_cast<milliseconds>(nextReading));
}
