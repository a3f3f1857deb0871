/*
 * Exercises the main, global and worker dispatch queues with real threads and a running Qt event
 * loop. The tests wait on the main thread with QTest::qWaitFor, which keeps processing events and
 * so gives main queue jobs the chance to run. Jobs capture locals of the test by reference, so a
 * test has to wait for its jobs before it returns.
 */
#include "Foundation/Dispatch.h"
#include "Foundation/WorkerDispatchQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Linux lists one directory per thread under /proc/self/task, so the entry count is the number of
// threads the process has at this moment.
qsizetype threadsOfThisProcess()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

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
    // The main thread processes no events during the join, so a poster whose async() waited for
    // the job to run would never finish.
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
    // Leaves 5 ms of slack under the requested 100 ms, since coarse timers can fire a little
    // early.
    EXPECT_GE(elapsed, 95ms);
}

TEST(DispatchTests, MainQueueRunsEveryJobOfManyThreadsOnTheMainThreadInEachThreadsOrder)
{
    constexpr int kThreads = 8;
    constexpr int kJobsPerThread = 12'500;
    // Touched only by the jobs, on the main thread; the queue's hand-off must make that safe.
    std::vector<std::vector<int>> seen(kThreads);
    int offMain = 0;
    std::atomic<int> done = 0;
    {
        // The jthreads join when this scope ends, so all 100,000 jobs (8 x 12,500) are posted
        // before the main thread goes back to processing events.
        std::vector<std::jthread> posters;
        for (int thread = 0; thread < kThreads; ++thread) {
            posters.emplace_back([&, thread] {
                for (int job = 0; job < kJobsPerThread; ++job) {
                    Dispatch::main().async([&, thread, job] {
                        offMain += Dispatch::isMainThread() ? 0 : 1;
                        seen[static_cast<size_t>(thread)].push_back(job);
                        ++done;
                    });
                }
            });
        }
    }

    ASSERT_TRUE(QTest::qWaitFor([&] { return done == kThreads * kJobsPerThread; }, 120'000));
    EXPECT_EQ(offMain, 0);
    for (const std::vector<int>& jobs : seen) {
        ASSERT_EQ(jobs.size(), static_cast<size_t>(kJobsPerThread));
        EXPECT_TRUE(std::is_sorted(jobs.begin(), jobs.end()));
    }
}

// Each job posts itself again until stop is set, so the queue does not run dry before then. Only
// the zero timer sets stop, so the test passes only if the queue gives way to other events between
// jobs; draining until empty would hang.
TEST(DispatchTests, MainQueueJobsThatPostMoreJobsLetOtherEventsThrough)
{
    bool stop = false;
    bool stopped = false;
    std::function<void()> repost = [&] {
        if (stop)
            stopped = true;
        else
            Dispatch::main().async(repost);
    };
    Dispatch::main().async(repost);
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { stop = true; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 5000));
}

TEST(DispatchTests, MainQueueKeepsItsOrderWhenAJobRunsANestedEventLoop)
{
    std::vector<int> order;
    // The nested loop gives the queue a chance to deliver while job 1 is still on the stack. Job 2
    // is posted before job 1 runs, so it has to come ahead of job 3, which job 1 posts while
    // running.
    Dispatch::main().async([&] {
        order.push_back(1);
        Dispatch::main().async([&] { order.push_back(3); });
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    });
    Dispatch::main().async([&] { order.push_back(2); });

    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 3; }, 5000));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(DispatchTests, SerialQueueRunsItemsInOrderOneAtATime)
{
    // The jobs append without a lock, which needs a queue that runs one item at a time; two
    // overlapping items could raise maxRunning to 2.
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
            // Waiting releases the mutex, so the next item can enter and count itself. If fewer
            // than four run together, the wait gives up after 5 s instead of blocking forever.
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

TEST(DispatchTests, ConcurrentQueueStartsWorkersOnlyForItemsThatNoWorkerTakes)
{
    const qsizetype before = threadsOfThisProcess();
    WorkerDispatchQueue queue(QStringLiteral("test.lazy"), 8);
    EXPECT_EQ(threadsOfThisProcess(), before) << "workers started before any item came";

    // One item at a time: the worker of the first takes the others. (A sanitizer's own thread
    // may start with the first worker.)
    qsizetype afterFirst = 0;
    for (int round = 0; round < 3; ++round) {
        std::atomic<bool> ran = false;
        queue.async([&] { ran = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
        // The worker is back waiting when the next item comes.
        std::this_thread::sleep_for(20ms);
        if (round == 0)
            afterFirst = threadsOfThisProcess();
    }
    // An extra thread may have come with the first worker, so this does not insist on exactly one
    // more.
    EXPECT_GT(afterFirst, before);
    EXPECT_EQ(threadsOfThisProcess(), afterFirst);
    // The count is the configured 8, not the number of threads started so far.
    EXPECT_EQ(queue.workerCount(), 8);
}

TEST(DispatchTests, DelayedItemsRunInDueOrderAfterImmediateOnes)
{
    WorkerDispatchQueue queue(QStringLiteral("test.delayed"));
    std::mutex mutex;
    QStringList order;
    auto record = [&](const QString& name) {
        // The name is captured by value because record's argument is gone by the time the item
        // runs.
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
    // 10 + i % 5 gives delays of 10 to 14 ms, each shared by four items, so several items fall due
    // together.
    for (int i = 0; i < 20; ++i)
        queue.asyncAfter(std::chrono::milliseconds(10 + i % 5), [&] { ++done; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done == 20; }, 5000));
}

TEST(DispatchTests, QueueMayBeDestroyedAsSoonAsAnItemOfAnotherThreadHasRun)
{
    for (int round = 0; round < 300; ++round) {
        auto queue = std::make_unique<WorkerDispatchQueue>(QStringLiteral("test.short-lived"));
        std::atomic<bool> ran = false;
        // The item may finish while async() is still returning on the poster thread, and the queue
        // is destroyed right then. The window is narrow, hence the 300 rounds.
        std::jthread poster([&] { queue->async([&] { ran = true; }); });
        while (!ran)
            std::this_thread::yield();
        queue.reset();
    }
}

TEST(DispatchTests, GlobalQueueRunsOffTheMainThread)
{
    std::atomic<bool> ran = false;
    // Starts as true so that a job that never ran cannot pass the last check.
    std::atomic<bool> onMain = true;
    Dispatch::global().async([&] {
        onMain = Dispatch::isMainThread();
        ran = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.load(); }, 5000));
    EXPECT_FALSE(onMain);
}

} // namespace
