/*
 * Exercises the notification centre from both sides: static assertions fix which argument types a
 * name may be posted with, and the tests check delivery and the lifetime of registrations. An
 * observer is registered with addObserver, which returns a token; the registration lasts as long
 * as a live token holds it. Posting runs the matching observers before post returns, so
 * single-threaded tests read their captured locals straight afterwards. The threaded tests use
 * atomics and joins around the same calls.
 */
#include "Foundation/NotificationCenter.h"
#include "support/CanPost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

struct Record {
    int value = 0;
};

const NotificationName<void> kA{QStringLiteral("A")};
const NotificationName<void> kB{QStringLiteral("B")};
// Shares the text "A" with kA but carries a Record, so a post through this name reaches observers
// registered through the untyped one.
const NotificationName<Record> kRecordA{QStringLiteral("A")};

static_assert(canPost<NotificationName<Record>, Record>);
static_assert(canPost<NotificationName<Record>, const Record&, QVariantMap>);
static_assert(canPost<NotificationName<void>>);
static_assert(canPost<NotificationName<void>, QVariantMap>);
// A typed name needs an object of exactly its type: leaving it out is refused, and so is an int
// for a bool name, although C++ would convert it implicitly.
static_assert(!canPost<NotificationName<Record>>);
static_assert(!canPost<NotificationName<Record>, int>);
static_assert(!canPost<NotificationName<bool>, int>);
static_assert(!canPost<NotificationName<QString>, Record>);
static_assert(!canPost<NotificationName<void>, Record>);
// Only typed names post.
static_assert(!canPost<QString>);
static_assert(!canPost<QString, std::any>);

TEST(NotificationCenterTests, DeliversToObserversOfTheNameInRegistrationOrder)
{
    NotificationCenter center;
    QStringList calls;
    auto first = center.addObserver(kA, [&](const Notification&) { calls << QStringLiteral("first"); });
    auto other = center.addObserver(kB, [&](const Notification&) { calls << QStringLiteral("other"); });
    auto second = center.addObserver(kA, [&](const Notification&) { calls << QStringLiteral("second"); });

    center.post(kA);

    EXPECT_EQ(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(NotificationCenterTests, DeliversSynchronouslyOnThePostingThread)
{
    NotificationCenter center;
    std::thread::id deliveredOn;
    auto token = center.addObserver(kA, [&](const Notification&) { deliveredOn = std::this_thread::get_id(); });

    std::thread poster([&] { center.post(kA); });
    // The id has to be read before join, because a joined thread reports the default id. That is
    // also the starting value of deliveredOn, so a delivery that never happened would then pass.
    const auto posterId = poster.get_id();
    poster.join();

    EXPECT_EQ(deliveredOn, posterId);
}

TEST(NotificationCenterTests, ObjectOfAnotherTypeReadsAsNull)
{
    NotificationCenter center;
    const Record* seenRecord = nullptr;
    const QString* seenText = nullptr;
    int seenValue = -1;
    auto token = center.addObserver(kA, [&](const Notification& notification) {
        seenRecord = notification.object<Record>();
        seenText = notification.object<QString>();
        // The value is copied out during delivery because Record{7} is a temporary in the post
        // statement; the pointer itself is not followed afterwards.
        if (seenRecord)
            seenValue = seenRecord->value;
        EXPECT_EQ(notification.userInfo().value(QStringLiteral("count")).toInt(), 3);
    });

    center.post(kRecordA, Record{7}, {{QStringLiteral("count"), 3}});

    EXPECT_EQ(seenValue, 7);
    EXPECT_EQ(seenText, nullptr);
}

TEST(NotificationCenterTests, ObjectReadThroughANameNeedsThatNameAndItsType)
{
    const NotificationName<Record> recordB{QStringLiteral("B")};
    const NotificationName<QString> textA{QStringLiteral("A")};
    NotificationCenter center;
    QList<int> seen;
    const auto record = [&](const Notification& notification) {
        // Reading through kRecordA gives an object only if both name and type match. The three
        // posts below yield 7 for "A" with a Record, -1 for "B" with a Record, and -1 for "A" with
        // a QString.
        const Record* object = notification.object(kRecordA);
        seen << (object ? object->value : -1);
    };
    auto tokenA = center.addObserver(kA, record);
    auto tokenB = center.addObserver(recordB, record);

    center.post(kRecordA, Record{7});
    center.post(recordB, Record{8});
    center.post(textA, QStringLiteral("seven"));

    EXPECT_EQ(seen, (QList<int>{7, -1, -1}));
}

TEST(NotificationCenterTests, DestroyedTokenReceivesNothing)
{
    NotificationCenter center;
    int calls = 0;
    {
        auto token = center.addObserver(kA, [&](const Notification&) { ++calls; });
        center.post(kA);
    }
    center.post(kA);
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTests, MovedTokenKeepsTheRegistration)
{
    NotificationCenter center;
    int calls = 0;
    ObserverToken kept;
    {
        auto token = center.addObserver(kA, [&](const Notification&) { ++calls; });
        // The emptied local token is destroyed at the closing brace, and that must not end the
        // registration now held by kept.
        kept = std::move(token);
    }
    center.post(kA);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.isActive());
}

TEST(NotificationCenterTests, TokenDestructionWaitsForADeliveryOnAnotherThread)
{
    NotificationCenter center;
    std::promise<void> entered;
    std::atomic<bool> release = false;
    std::atomic<bool> finished = false;
    // The observer signals that it has been entered, then stays inside the delivery until
    // released. A promise can be set only once, so this observer must be posted to a single time.
    auto token = center.addObserver(kA, [&](const Notification&) {
        entered.set_value();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        finished = true;
    });

    std::thread poster([&] { center.post(kA); });
    // Without this wait, reset could run before the delivery begins and there would be nothing to
    // wait for.
    entered.get_future().wait();
    // The release comes from a third thread because this one is about to block in reset. If reset
    // returned early, finished would still be false for roughly 50 ms and the expectation would
    // fail.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    token.reset();

    EXPECT_TRUE(finished);
    poster.join();
    releaser.join();
}

TEST(NotificationCenterTests, ObserversComeAndGoWhileOtherThreadsPost)
{
    NotificationCenter center;
    std::atomic<int> delivered = 0;
    std::atomic<bool> stop = false;
    // Stays registered throughout, so there is a delivery to count while the short-lived observers
    // below come and go.
    const ObserverToken steady = center.addObserver(kA, [&](const Notification&) { ++delivered; });
    std::vector<std::jthread> posters;
    for (int i = 0; i < 4; ++i) {
        posters.emplace_back([&] {
            while (!stop)
                center.post(kA);
        });
    }
    for (int round = 0; round < 2000; ++round) {
        ObserverToken passing = center.addObserver(kA, [](const Notification&) {});
        passing.reset();
    }
    stop = true;
    // Destroying a jthread joins it. The loops watch only stop, so the flag must be set first or
    // this would block forever.
    posters.clear();

    EXPECT_GT(delivered, 0);
}

TEST(NotificationCenterTests, ObserverMayUnregisterItselfDuringDelivery)
{
    NotificationCenter center;
    int calls = 0;
    // Declared before the registration so that the callback can capture it by reference and reset
    // it. Here reset runs inside the delivery on the same thread, so waiting for that delivery to
    // end would deadlock.
    ObserverToken token;
    token = center.addObserver(kA, [&](const Notification&) {
        ++calls;
        token.reset();
    });

    center.post(kA);
    center.post(kA);

    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTests, TokenMayOutliveItsCentre)
{
    ObserverToken token;
    {
        // The centre is destroyed first; the later reset must cope with that and leave the token
        // inactive.
        NotificationCenter center;
        token = center.addObserver(kA, [](const Notification&) {});
    }
    token.reset();
    EXPECT_FALSE(token.isActive());
}

} // namespace
