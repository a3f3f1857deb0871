#include "Foundation/Dispatch.h"
#include "Foundation/WorkerDispatchQueue.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(DispatchTests, MainQueueRunsWorkOnTheMainThread)
{
    std::atomic<bool> ran = false;
    std::atomic<bool> onMain = false;
    std::thread poster([&] {
        EXPECT_FALSE(Dispatch::isMainThread());
        Dispatch::main().async([&] {
            onMain = Dispatch::isMainThread();
            ran = true;
        });
    });
    poster.join();

    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
    EXPECT_TRUE(onMain);
}

TEST(DispatchTests, MainQueueAsyncAfterWaitsAtLeastTheDelay)
{
    std::atomic<bool> ran = false;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration elapsed{};
    Dispatch::main().asyncAfter(100ms, [&] {
        elapsed = std::chrono::steady_clock::now() - start;
        ran = true;
    });

    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
    EXPECT_GE(elapsed, 95ms);
}

TEST(DispatchTests, SerialQueueRunsItemsInOrderOneAtATime)
{
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<int> maxRunning = 0;
    std::atomic<int> done = 0;
    {
        WorkerDispatchQueue queue(QStringLiteral("test.serial"));
        for (int i = 0; i < 50; ++i) {
            queue.async([&, i] {
                maxRunning = std::max(maxRunning.load(), ++running);
                order.push_back(i);
                --running;
                ++done;
            });
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return done == 50; }, 5000));
    }
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<size_t>(i)], i);
    EXPECT_EQ(maxRunning, 1);
}

TEST(DispatchTests, ConcurrentQueueRunsItemsAtOnce)
{
    WorkerDispatchQueue queue(QStringLiteral("test.concurrent"), 4);
    std::mutex mutex;
    std::condition_variable allStarted;
    int started = 0;
    std::atomic<int> done = 0;
    for (int i = 0; i < 4; ++i) {
        queue.async([&] {
            std::unique_lock lock(mutex);
            ++started;
            allStarted.notify_all();
            // Only returns when all four run together.
            allStarted.wait_for(lock, 5s, [&] { return started == 4; });
            ++done;
        });
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 4; }, 5000));
    EXPECT_EQ(started, 4);
}

TEST(DispatchTests, DelayedItemsRunInDueOrderAfterImmediateOnes)
{
    WorkerDispatchQueue queue(QStringLiteral("test.delayed"));
    std::mutex mutex;
    QStringList order;
    auto record = [&](const QString& name) {
        return [&, name] {
            std::lock_guard lock(mutex);
            order << name;
        };
    };
    queue.asyncAfter(80ms, record(QStringLiteral("late")));
    queue.asyncAfter(20ms, record(QStringLiteral("early")));
    queue.async(record(QStringLiteral("now")));

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard lock(mutex);
            return order.size() == 3;
        },
        5000));
    EXPECT_EQ(order, (QStringList{QStringLiteral("now"), QStringLiteral("early"), QStringLiteral("late")}));
}

TEST(DispatchTests, ConcurrentQueueRunsEveryDelayedItemWhileSeveralWorkersWaitForIt)
{
    WorkerDispatchQueue queue(QStringLiteral("test.concurrent.delayed"), 4);
    std::atomic<int> done = 0;
    for (int i = 0; i < 20; ++i)
        queue.asyncAfter(std::chrono::milliseconds(10 + i % 5), [&] { ++done; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 20; }, 5000));
}

TEST(DispatchTests, GlobalQueueRunsOffTheMainThread)
{
    std::atomic<bool> ran = false;
    std::atomic<bool> onMain = true;
    Dispatch::global().async([&] {
        onMain = Dispatch::isMainThread();
        ran = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
    EXPECT_FALSE(onMain);
}

} // namespace
