/*
 * Checks the countdown's arithmetic on a clock that moves only when told, so times are exact to
 * the millisecond and no test sleeps. Most tests are tables: one countdown is started, each row
 * acts on it or on the clock, and the reading, running state and next tick are compared after each
 * row. Rows build on each other, so changing one shifts the expected values below it.
 */
#include "ZKPolling/ZRPollingCountdown.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

// One table row: an action and the state expected straight after it.
struct Step {
    const char* action;
    std::function<void(ZRPollingCountdown&, ManualClock&)> apply;
    int remaining;
    bool running;
    // Milliseconds until the next whole-second reading; -1 for none.
    long long nextTickIn;
};

void runSteps(int startSeconds, const std::vector<Step>& steps)
{
    ManualClock clock;
    ZRPollingCountdown countdown(clock);
    countdown.start(startSeconds);
    for (const auto& step : steps) {
        step.apply(countdown, clock);
        // Adds the row's name to failures from the checks that follow, which share the same source
        // lines for all rows.
        SCOPED_TRACE(step.action);
        EXPECT_EQ(countdown.remainingSeconds(), step.remaining);
        EXPECT_EQ(countdown.isRunning(), step.running);
        const auto next = countdown.nextTickTime();
        // A missing tick is checked on its own; otherwise the expected time counts from the
        // clock's present reading, not from the start.
        if (step.nextTickIn < 0)
            EXPECT_FALSE(next.has_value());
        else
            EXPECT_EQ(next, clock.now() + std::chrono::milliseconds(step.nextTickIn));
    }
}

auto advance(std::chrono::milliseconds step)
{
    return [step](ZRPollingCountdown&, ManualClock& clock) { clock.advance(step); };
}

TEST(ZRPollingCountdown, ReadsWholeSecondsRoundedUpAsTimePasses)
{
    // After 0.999 s there are 29.001 s left, which still reads 30, and the next change is 1 ms
    // away. At 29.5 s the remaining half second reads 1. A countdown that has reached 0 still
    // counts as running but has no next tick.
    runSteps(30,
             {
                 {"start", advance(0ms), 30, true, 1000},
                 {"0.999 s", advance(999ms), 30, true, 1},
                 {"1 s", advance(1ms), 29, true, 1000},
                 {"29.5 s", advance(28500ms), 1, true, 500},
                 {"30 s", advance(500ms), 0, true, -1},
                 {"past the end", advance(5s), 0, true, -1},
             });
}

TEST(ZRPollingCountdown, PauseHoldsTheTimeAndKeepsTheSecondsPhase)
{
    // Pausing at 0.4 s leaves 29.6 s. Ten seconds on the clock change nothing, and after resuming
    // the next tick is still 600 ms away, not a full second.
    runSteps(30,
             {
                 {"0.4 s", advance(400ms), 30, true, 600},
                 {"pause", [](auto& countdown, auto&) { countdown.pause(); }, 30, false, -1},
                 {"paused 10 s", advance(10s), 30, false, -1},
                 {"resume", [](auto& countdown, auto&) { countdown.resume(); }, 30, true, 600},
                 {"0.6 s later", advance(600ms), 29, true, 1000},
                 {"pause again", [](auto& countdown, auto&) { countdown.pause(); }, 29, false, -1},
                 {"pausing twice", [](auto& countdown, auto&) { countdown.pause(); }, 29, false, -1},
             });
}

TEST(ZRPollingCountdown, AddingAndTakingAwayTimeIsClamped)
{
    // Adding a step to 995 stops at 999. With 998.7 s left, taking a step of 10 away leaves 988.7
    // s, which reads 989 and keeps the 700 ms to the next tick. Taking away more than is left
    // gives 0, not a negative time.
    runSteps(
        995,
        {
            {"add past the maximum",
             [](auto& countdown, auto&) { countdown.addSeconds(ZRPollingCountdown::kStepSeconds); }, 999, true, 1000},
            {"0.3 s", advance(300ms), 999, true, 700},
            {"take away", [](auto& countdown, auto&) { countdown.addSeconds(-ZRPollingCountdown::kStepSeconds); }, 989,
             true, 700},
            {"take away everything", [](auto& countdown, auto&) { countdown.addSeconds(-2000); }, 0, true, -1},
        });
}

TEST(ZRPollingCountdown, StartClampsAndStopEndsIt)
{
    ManualClock clock;
    ZRPollingCountdown countdown(clock);
    EXPECT_FALSE(countdown.isActive());
    EXPECT_EQ(countdown.remainingSeconds(), 0);
    // Neither adding time nor resuming may bring a countdown to life that was never started.
    countdown.addSeconds(10);
    countdown.resume();
    EXPECT_FALSE(countdown.isActive());

    countdown.start(5000);
    EXPECT_EQ(countdown.remainingSeconds(), ZRPollingCountdown::kMaximumSeconds);
    // Unlike a pause, a stop drops the time left as well as the running state.
    countdown.stop();
    EXPECT_FALSE(countdown.isActive());
    EXPECT_FALSE(countdown.isRunning());
    EXPECT_EQ(countdown.remainingSeconds(), 0);
    EXPECT_FALSE(countdown.nextTickTime().has_value());
}

} // namespace
