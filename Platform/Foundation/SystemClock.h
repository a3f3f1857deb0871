/*
 * Reads steady time and sleeps until a deadline or a stop request.
 */
#pragma once

#include "Foundation/Clock.h"

// The machine's steady clock.
class SystemClock final : public Clock
{
public:
    TimePoint now() const override;
    void sleepUntil(TimePoint deadline, std::stop_token stop) const override;
};
