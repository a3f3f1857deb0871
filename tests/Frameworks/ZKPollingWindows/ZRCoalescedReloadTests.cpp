/*
 * Checks that a burst of reload requests ends in one delayed reload, that a request made during a
 * reload is kept, and that destruction cancels what is queued. A hand-run queue replaces real
 * delays, so each test decides when the scheduled work runs.
 */
#include "ZKPollingWindows/ZRCoalescedReload.h"

#include <gtest/gtest.h>

#include <QList>

#include <mutex>
#include <thread>
#include <vector>

namespace {

// Keeps delayed work until the test runs it.
class HeldQueue final : public DispatchQueue
{
public:
    void async(Work work) override { asyncAfter(std::chrono::milliseconds(0), std::move(work)); }
    void asyncAfter(std::chrono::milliseconds delay, Work work) override
    {
        // Work can be queued on a worker thread while the test's thread reads the counts.
        const std::lock_guard lock(mutex);
        delays.push_back(delay);
        held.push_back(std::move(work));
    }
    qsizetype heldCount() const
    {
        const std::lock_guard lock(mutex);
        return static_cast<qsizetype>(held.size());
    }
    void runHeld()
    {
        std::vector<Work> work;
        {
            // The work is taken out under the lock but run after it is released. An item that
            // queues more work locks the same mutex again and would deadlock otherwise; what it
            // adds waits for the next runHeld.
            const std::lock_guard lock(mutex);
            work.swap(held);
        }
        for (const Work& item : work)
            item();
    }

    mutable std::mutex mutex;
    std::vector<Work> held;
    std::vector<std::chrono::milliseconds> delays;
};

TEST(ZRCoalescedReload, ABurstFromAWorkerThreadSchedulesOneReloadAfterTheDelay)
{
    HeldQueue queue;
    int reloads = 0;
    ZRCoalescedReload reload(queue, std::chrono::milliseconds(100), [&] { ++reloads; });

    std::thread([&] {
        for (int index = 0; index < 50; ++index)
            reload.request();
    }).join();
    EXPECT_TRUE(reload.isPending());
    ASSERT_EQ(queue.heldCount(), 1);
    EXPECT_EQ(queue.delays.front(), std::chrono::milliseconds(100));
    queue.runHeld();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(reload.isPending());
    EXPECT_EQ(queue.heldCount(), 0);
}

TEST(ZRCoalescedReload, ARequestWhileTheReloadRunsIsServedByAnotherReload)
{
    HeldQueue queue;
    int reloads = 0;
    std::function<void()> duringReload;
    ZRCoalescedReload reload(queue, std::chrono::milliseconds(100), [&] {
        ++reloads;
        if (duringReload)
            std::exchange(duringReload, {})();
    });

    reload.request();
    duringReload = [&] { reload.request(); };
    queue.runHeld();
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(queue.heldCount(), 1) << "the request made during the reload was lost";
    queue.runHeld();
    EXPECT_EQ(reloads, 2);
}

TEST(ZRCoalescedReload, WorkQueuedBeforeDestructionDoesNothingAfterIt)
{
    HeldQueue queue;
    int reloads = 0;
    {
        // The inner scope destroys the reload while its work is still held.
        ZRCoalescedReload reload(queue, std::chrono::milliseconds(100), [&] { ++reloads; });
        reload.request();
    }
    queue.runHeld();
    EXPECT_EQ(reloads, 0);
}

} // namespace
