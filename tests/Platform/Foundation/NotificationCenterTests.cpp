#include "NotificationCenter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

struct Record {
    int value = 0;
};

TEST(NotificationCenterTests, DeliversToObserversOfTheNameInRegistrationOrder)
{
    NotificationCenter center;
    QStringList calls;
    auto first = center.addObserver(QStringLiteral("A"), [&](const Notification&) { calls << QStringLiteral("first"); });
    auto other = center.addObserver(QStringLiteral("B"), [&](const Notification&) { calls << QStringLiteral("other"); });
    auto second = center.addObserver(QStringLiteral("A"), [&](const Notification&) { calls << QStringLiteral("second"); });

    center.post(QStringLiteral("A"));

    EXPECT_EQ(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(NotificationCenterTests, DeliversSynchronouslyOnThePostingThread)
{
    NotificationCenter center;
    std::thread::id deliveredOn;
    auto token = center.addObserver(QStringLiteral("A"), [&](const Notification&) { deliveredOn = std::this_thread::get_id(); });

    std::thread poster([&] { center.post(QStringLiteral("A")); });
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
    auto token = center.addObserver(QStringLiteral("A"), [&](const Notification& notification) {
        seenRecord = notification.object<Record>();
        seenText = notification.object<QString>();
        if (seenRecord)
            seenValue = seenRecord->value;
        EXPECT_EQ(notification.userInfo().value(QStringLiteral("count")).toInt(), 3);
    });

    center.post(QStringLiteral("A"), Record{7}, {{QStringLiteral("count"), 3}});

    EXPECT_EQ(seenValue, 7);
    EXPECT_EQ(seenText, nullptr);
}

TEST(NotificationCenterTests, DestroyedTokenReceivesNothing)
{
    NotificationCenter center;
    int calls = 0;
    {
        auto token = center.addObserver(QStringLiteral("A"), [&](const Notification&) { ++calls; });
        center.post(QStringLiteral("A"));
    }
    center.post(QStringLiteral("A"));
    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTests, MovedTokenKeepsTheRegistration)
{
    NotificationCenter center;
    int calls = 0;
    ObserverToken kept;
    {
        auto token = center.addObserver(QStringLiteral("A"), [&](const Notification&) { ++calls; });
        kept = std::move(token);
    }
    center.post(QStringLiteral("A"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(kept.isActive());
}

TEST(NotificationCenterTests, TokenDestructionWaitsForADeliveryOnAnotherThread)
{
    NotificationCenter center;
    std::promise<void> entered;
    std::atomic<bool> release = false;
    std::atomic<bool> finished = false;
    auto token = center.addObserver(QStringLiteral("A"), [&](const Notification&) {
        entered.set_value();
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        finished = true;
    });

    std::thread poster([&] { center.post(QStringLiteral("A")); });
    entered.get_future().wait();
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release = true;
    });
    token.reset();

    EXPECT_TRUE(finished);
    poster.join();
    releaser.join();
}

TEST(NotificationCenterTests, ObserverMayUnregisterItselfDuringDelivery)
{
    NotificationCenter center;
    int calls = 0;
    ObserverToken token;
    token = center.addObserver(QStringLiteral("A"), [&](const Notification&) {
        ++calls;
        token.reset();
    });

    center.post(QStringLiteral("A"));
    center.post(QStringLiteral("A"));

    EXPECT_EQ(calls, 1);
}

TEST(NotificationCenterTests, TokenMayOutliveItsCentre)
{
    ObserverToken token;
    {
        NotificationCenter center;
        token = center.addObserver(QStringLiteral("A"), [](const Notification&) {});
    }
    token.reset();
    EXPECT_FALSE(token.isActive());
}

} // namespace
