/*
 * Runs the freestand countdown through its start values, ticks, manual steps, progress and labels.
 * A countdown is first given a setting with reset, which brings it into the range 1 to 998; ticks
 * and steps then work on that value. Labels and progress are static and computed from the seconds
 * passed in, so they need no running countdown.
 */
#include "Freestand/ZRFreestandCountdown.h"

#include <gtest/gtest.h>

namespace {

// A setting as stored, the start value that reset makes of it, and the run that must follow.
struct CountdownCase {
    int setting;
    int start;
    // Ticks until the countdown runs out.
    int ticks;
    QString startLabel;
};

class ZRFreestandCountdownRun : public ::testing::TestWithParam<CountdownCase>
{};

// A countdown runs from its start value down, shows the value before each decrement and runs
// out on the tick that shows "00:01", so polling closes T seconds after the start.
TEST_P(ZRFreestandCountdownRun, StartsInRangeAndRunsOutAfterItsSeconds)
{
    const CountdownCase& c = GetParam();
    ZRFreestandCountdown countdown;
    countdown.reset(c.setting);
    EXPECT_EQ(countdown.seconds(), c.start);
    EXPECT_EQ(ZRFreestandCountdown::label(countdown.seconds()), c.startLabel);
    EXPECT_DOUBLE_EQ(ZRFreestandCountdown::progress(countdown.seconds(), c.setting), 1.0);

    int ticks = 0;
    ZRFreestandCountdown::Tick tick;
    // A start of n seconds takes n ticks, because the tick that shows 1 is itself the last. The
    // limit of 2000 lies well above the highest start of 998 and ends the loop if the countdown
    // never expires.
    do {
        tick = countdown.tick();
        ++ticks;
        if (ticks == 1) {
            EXPECT_EQ(tick.shownSeconds, c.start) << "the first tick shows the start value again";
        }
    } while (!tick.expired && ticks < 2000);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(ZRFreestandCountdown::label(tick.shownSeconds), QStringLiteral("00:01"));
}

// Settings below 1 start at 1 and those above 998 start at 998, which is 16 minutes and 38
// seconds.
INSTANTIATE_TEST_SUITE_P(Settings, ZRFreestandCountdownRun,
                         ::testing::Values(CountdownCase{-5, 1, 1, QStringLiteral("00:01")},
                                           CountdownCase{0, 1, 1, QStringLiteral("00:01")},
                                           CountdownCase{1, 1, 1, QStringLiteral("00:01")},
                                           CountdownCase{60, 60, 60, QStringLiteral("01:00")},
                                           CountdownCase{998, 998, 998, QStringLiteral("16:38")},
                                           CountdownCase{1000, 998, 998, QStringLiteral("16:38")}));

// The value before the step, its direction, whether the step is accepted, and the value
// afterwards.
struct StepCase {
    int from;
    bool up;
    bool taken;
    int to;
};

class ZRFreestandCountdownStep : public ::testing::TestWithParam<StepCase>
{};

TEST_P(ZRFreestandCountdownStep, StaysBetweenOneAnd998)
{
    const StepCase& c = GetParam();
    ZRFreestandCountdown countdown;
    countdown.reset(c.from);
    EXPECT_EQ(c.up ? countdown.increment() : countdown.decrement(), c.taken);
    EXPECT_EQ(countdown.seconds(), c.to);
}

// A step is ten seconds and is refused as a whole when it would leave the range. From 988 it
// reaches 998, but from 990 it would reach 1000, so 990 stays. From 11 it reaches 1, but from 10
// it would reach 0, so 10 stays.
INSTANTIATE_TEST_SUITE_P(Steps, ZRFreestandCountdownStep,
                         ::testing::Values(StepCase{988, true, true, 998}, StepCase{990, true, false, 990},
                                           StepCase{11, false, true, 1}, StepCase{10, false, false, 10},
                                           StepCase{30, true, true, 40}, StepCase{30, false, true, 20}));

TEST(ZRFreestandCountdownTests, ProgressGoesAboveOneAfterStepsPastTheStartAndNeverDividesByZero)
{
    EXPECT_DOUBLE_EQ(ZRFreestandCountdown::progress(40, 30), 40.0 / 30.0);
    EXPECT_DOUBLE_EQ(ZRFreestandCountdown::progress(15, 30), 0.5);
    // A setting of zero or less cannot be the divisor; one second left then counts as full
    // progress.
    EXPECT_DOUBLE_EQ(ZRFreestandCountdown::progress(1, 0), 1.0);
    EXPECT_DOUBLE_EQ(ZRFreestandCountdown::progress(1, -3), 1.0);
}

TEST(ZRFreestandCountdownTests, LabelsShowMinutesAndSecondsWithinTheHour)
{
    EXPECT_EQ(ZRFreestandCountdown::label(0), QStringLiteral("00:00"));
    EXPECT_EQ(ZRFreestandCountdown::label(65), QStringLiteral("01:05"));
    EXPECT_EQ(ZRFreestandCountdown::label(600), QStringLiteral("10:00"));
    // The hour is dropped: 3601 seconds are one hour and one second, shown as "00:01".
    EXPECT_EQ(ZRFreestandCountdown::label(3601), QStringLiteral("00:01"));
}

} // namespace
