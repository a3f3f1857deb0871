/*
 * Keeps the remaining seconds as a plain number with no timer of its own: the caller resets it,
 * steps it and calls tick once a second.
 */
#include "Freestand/ZRFreestandCountdown.h"

#include <algorithm>

int ZRFreestandCountdown::startSeconds(int setting)
{
    return std::clamp(setting, kMinimumSeconds, kMaximumSeconds);
}

void ZRFreestandCountdown::reset(int setting)
{
    m_seconds = startSeconds(setting);
}

bool ZRFreestandCountdown::increment()
{
    // The step is refused whole, not shortened: 988 goes to 998, but 989 stays.
    if (m_seconds + kStepSeconds > kMaximumSeconds)
        return false;
    m_seconds += kStepSeconds;
    return true;
}

bool ZRFreestandCountdown::decrement()
{
    if (m_seconds - kStepSeconds < kMinimumSeconds)
        return false;
    m_seconds -= kStepSeconds;
    return true;
}

ZRFreestandCountdown::Tick ZRFreestandCountdown::tick()
{
    Tick tick;
    // Tested before the decrement, so the tick that shows 1 is the one that expires.
    tick.expired = m_seconds <= kMinimumSeconds;
    tick.shownSeconds = m_seconds;
    m_seconds = std::max(m_seconds - 1, 0);
    return tick;
}

QString ZRFreestandCountdown::label(int seconds)
{
    // 998 seconds give "16:38"; whole hours are dropped.
    const int withinHour = seconds % 3600;
    return QStringLiteral("%1:%2")
        .arg(withinHour / 60, 2, 10, QLatin1Char('0'))
        .arg(withinHour % 60, 2, 10, QLatin1Char('0'));
}

double ZRFreestandCountdown::progress(int seconds, int setting)
{
    return static_cast<double>(seconds) / startSeconds(setting);
}
