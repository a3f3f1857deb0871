/*
 * Exercises a guard that an object owns and that hands out handles to this object. Locking a
 * handle gives a hold that keeps the object reachable; end() waits for holds on other threads, and
 * afterwards the handles lock to nothing. A thread that calls end() while it has a hold would wait
 * for itself, so that case aborts and is covered by a death test.
 */
#include "Foundation/LifetimeGuard.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual int value() const = 0;
};

struct Owner final : Listener {
    int value() const override { return 7; }
    LifetimeGuard lifetime;
};

TEST(LifetimeGuardTest, AHandleReachesTheObjectUntilTheGuardEnds)
{
    Owner owner;
    // The handle is typed by the base class while the guard sits in the derived one, so its user
    // needs to know only Listener.
    const LifetimeHandle<Listener> handle = owner.lifetime.handle<Listener>(&owner);
    ASSERT_FALSE(handle.expired());
    EXPECT_EQ(handle.lock()->value(), 7);
    EXPECT_EQ(handle.alive(), &owner);

    owner.lifetime.end();
    EXPECT_TRUE(handle.expired());
    EXPECT_FALSE(handle.lock());
    EXPECT_EQ(handle.alive(), nullptr);
    EXPECT_TRUE(owner.lifetime.handle(&owner).expired()) << "a handle made after the end is expired";
    owner.lifetime.end();
}

TEST(LifetimeGuardTest, EndingWaitsUntilAHoldOnAnotherThreadIsReleased)
{
    Owner owner;
    std::promise<void> held;
    std::promise<void> release;
    std::thread worker([handle = owner.lifetime.handle(&owner), &held, releasing = release.get_future()] {
        const auto hold = handle.lock();
        held.set_value();
        releasing.wait();
    });
    held.get_future().wait();

    std::atomic<bool> ended = false;
    std::thread ender([&] {
        owner.lifetime.end();
        ended = true;
    });
    // Gives end() time to return too early; the worker keeps its hold until the promise is set
    // below.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(ended) << "the guard ended while work still held the object";

    release.set_value();
    ender.join();
    worker.join();
    EXPECT_TRUE(ended);
}

TEST(LifetimeGuardTest, NoHoldOutlastsTheEnd)
{
    std::atomic<bool> ended = false;
    std::atomic<int> holdsAfterTheEnd = 0;
    std::vector<std::thread> workers;
    {
        auto owner = std::make_unique<Owner>();
        for (int index = 0; index < 8; ++index) {
            workers.emplace_back([handle = owner->lifetime.handle(owner.get()), &ended, &holdsAfterTheEnd] {
                for (int round = 0; round < 2000; ++round) {
                    // Counts a hold that still exists once ended is set, or that reads a wrong
                    // value. An empty hold is fine, since the guard may have ended already.
                    if (const auto hold = handle.lock(); hold && (ended || hold->value() != 7))
                        ++holdsAfterTheEnd;
                }
            });
        }
        // The owner is destroyed on leaving this scope while workers may still be locking, so
        // their handles have to work without the guard.
        owner->lifetime.end();
        ended = true;
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(holdsAfterTheEnd, 0);
}

TEST(LifetimeGuardDeathTest, EndingOnTheThreadThatHoldsAbortsWithAMessage)
{
    // The threadsafe style runs the statement in a freshly started child process, which suits a
    // program that has had other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Owner owner;
            const auto hold = owner.lifetime.handle(&owner).lock();
            owner.lifetime.end();
        },
        "LifetimeGuard::end\\(\\) called by a thread that holds the object");
}

TEST(LifetimeGuardTest, AHoldReleasedOnItsThreadLetsThatThreadEndTheGuard)
{
    Owner owner;
    const LifetimeHandle<Owner> handle = owner.lifetime.handle(&owner);
    {
        auto first = handle.lock();
        LifetimeHold<Owner> moved = std::move(first);
        EXPECT_FALSE(first); // NOLINT(bugprone-use-after-move): a moved-from hold holds nothing
        EXPECT_EQ(moved->value(), 7);
    }
    owner.lifetime.end();
    EXPECT_TRUE(handle.expired());
}

} // namespace
