/*
 * Checks the pauses handed out after consecutive failures: they double from 100 ms and stop
 * growing at one second, and only the first failure of a burst is flagged as its start.
 */
#include "Foundation/AcceptBackoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::milliseconds;

std::vector<milliseconds> pausesOfBurst(AcceptBackoff& backoff, int failures)
{
    std::vector<milliseconds> pauses;
    for (int index = 0; index < failures; ++index) {
        const AcceptBackoff::Pause pause = backoff.failed();
        EXPECT_EQ(pause.startsBurst, index == 0) << index;
        pauses.push_back(pause.duration);
    }
    return pauses;
}

TEST(AcceptBackoffTests, PauseDoublesToOneSecondAndABurstEndsWithARecovery)
{
    AcceptBackoff backoff;
    // 800 ms would double to 1600 ms, so the fifth pause is cut to 1000 ms and the sixth stays
    // there.
    const std::vector<milliseconds> expected{milliseconds(100), milliseconds(200),  milliseconds(400),
                                             milliseconds(800), milliseconds(1000), milliseconds(1000)};
    EXPECT_EQ(pausesOfBurst(backoff, 6), expected);

    backoff.recovered();
    EXPECT_EQ(pausesOfBurst(backoff, 2), (std::vector<milliseconds>{milliseconds(100), milliseconds(200)}));
}

} // namespace
