#pragma once

#include "Foundation/Clock.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

// One thread of our own that runs each scheduled item when its clock reaches the item's time,
// in time order (items due at the same time in the order they were scheduled).
// Destroying it drops what is still waiting and waits for an item that is running.
class TimerThread
{
public:
    using Work = std::function<void()>;
    using ItemId = std::uint64_t;

    explicit TimerThread(QString label, const Clock& clock = Clock::system());
    ~TimerThread();
    TimerThread(const TimerThread&) = delete;
    TimerThread& operator=(const TimerThread&) = delete;

    const Clock& clock() const { return m_clock; }

    ItemId schedule(Clock::TimePoint due, Work work);
    ItemId scheduleAfter(std::chrono::milliseconds delay, Work work);
    // An item that is already running is not stopped.
    void cancel(ItemId id);
    void cancelAll();

private:
    struct Key {
        Clock::TimePoint due;
        ItemId id;
        auto operator<=>(const Key&) const = default;
    };

    void run(std::stop_token stop);

    QString m_label;
    const Clock& m_clock;
    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::map<Key, Work> m_items;
    ItemId m_nextId = 1;
    std::stop_source m_wake;
    std::jthread m_thread;
};
