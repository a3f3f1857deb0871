#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

// What the holds of one LifetimeGuard share: the threads that hold the object now, and the wait
// for the last hold to go.
class LifetimeHolds
{
public:
    // A hold taken by thread began or ended.
    void acquire(std::thread::id thread);
    void release(std::thread::id thread);

    // The last hold is gone and no new one can start.
    void noneLeft();
    // Waits until no hold is left. A thread that holds one itself would wait for ever: it
    // aborts the program with a message instead.
    void awaitNone();

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::unordered_map<std::thread::id, int> m_holders;
    bool m_none = false;
};
