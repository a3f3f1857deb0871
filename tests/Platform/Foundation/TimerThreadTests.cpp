/*
 * Checks that a timer thread runs scheduled items in time order, wakes for an earlier item,
 * honours cancellation and stops promptly. Most tests drive it with a manual clock, so due times
 * are reached by advance, while QTest waits give the real thread time to react.
 */
#include "Foundation/TimerThread.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <QTest>

#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace {

class TimerThreadTest : public ::testing::Test
{
protected:
    // Called from items on the timer thread while the test reads through recorded, so both take
    // the mutex and recorded returns a copy.
    void record(int value)
    {
        std::lock_guard lock(mutex);
        order.push_back(value);
    }
    std::vector<int> recorded()
    {
        std::lock_guard lock(mutex);
        return order;
    }

    ManualClock clock;
    std::mutex mutex;
    std::vector<int> order;
};

TEST_F(TimerThreadTest, RunsItemsWhenTheirTimeComesInTimeOrder)
{
    TimerThread timer(QStringLiteral("test"), clock);
    timer.scheduleAfter(2000ms, [this] { record(2); });
    timer.scheduleAfter(1000ms, [this] { record(1); });
    // Due at the same moment as the item before it, so the two must run in the order they were
    // scheduled: 1, then 11.
    timer.scheduleAfter(1000ms, [this] { record(11); });

    clock.advance(999ms);
    // A short real wait, so that an item run 1 ms early would have had time to show up.
    QTest::qWait(20);
    EXPECT_TRUE(recorded().empty());

    clock.advance(1ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded().size() == 2; }, 2000));
    EXPECT_EQ(recorded(), (std::vector<int>{1, 11}));

    clock.advance(1000ms);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded().size() == 3; }, 2000));
    EXPECT_EQ(recorded().back(), 2);
}

TEST_F(TimerThreadTest, AnEarlierItemWakesTheSleepingThread)
{
    TimerThread timer(QStringLiteral("test"), clock);
    timer.scheduleAfter(10s, [this] { record(10); });
    // Makes sure the thread is already asleep on the 10 s deadline; otherwise the 1 s item might
    // be seen before any sleep and no wake-up would be tested.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.sleeperCount() == 1; }, 2000));
    timer.scheduleAfter(1s, [this] { record(1); });
    clock.advance(1s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded().size() == 1; }, 2000));
    EXPECT_EQ(recorded().front(), 1);
}

TEST_F(TimerThreadTest, CancelledItemsNeverRun)
{
    TimerThread timer(QStringLiteral("test"), clock);
    const auto first = timer.scheduleAfter(1s, [this] { record(1); });
    timer.scheduleAfter(2s, [this] { record(2); });
    timer.cancel(first);
    clock.advance(1s);
    QTest::qWait(20);
    EXPECT_TRUE(recorded().empty());
    timer.cancelAll();
    clock.advance(1s);
    // Scheduled after cancelAll, this shows that the thread still works. The second item would be
    // due by now too, so a result of just 3 shows it was dropped.
    timer.scheduleAfter(0ms, [this] { record(3); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recorded().empty(); }, 2000));
    EXPECT_EQ(recorded(), std::vector<int>{3});
}

TEST_F(TimerThreadTest, RunsOnTheSystemClockAndStopsWhileSleeping)
{
    auto timer = std::make_unique<TimerThread>(QStringLiteral("test"));
    timer->scheduleAfter(10ms, [this] { record(1); });
    timer->scheduleAfter(1h, [this] { record(2); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return recorded().size() == 1; }, 2000));
    // Destroys the timer with an item still an hour away, so the destructor has to interrupt the
    // sleep.
    timer.reset();
    EXPECT_EQ(recorded(), std::vector<int>{1});
}

} // namespace
