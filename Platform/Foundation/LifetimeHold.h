/*
 * Pairs a shared reference to the object with a count for the holding thread in LifetimeHolds. A
 * move hands both over, so one acquire is matched by one release, from the destructor or from an
 * assignment that replaces the hold.
 */
#pragma once

#include "Foundation/LifetimeHolds.h"

#include <memory>
#include <thread>
#include <utility>

// Keeps a LifetimeGuard's object alive while it lives: the guard's end() waits for it. Empty
// when the guard had already ended. Release it on the thread that took it.
template <typename T>
class LifetimeHold
{
public:
    LifetimeHold() = default;
    LifetimeHold(std::shared_ptr<T> object, std::shared_ptr<LifetimeHolds> holds)
        : m_object(std::move(object))
        , m_holds(std::move(holds))
        , m_thread(std::this_thread::get_id())
    {
        m_holds->acquire(m_thread);
    }
    ~LifetimeHold() { release(); }
    LifetimeHold(const LifetimeHold&) = delete;
    LifetimeHold& operator=(const LifetimeHold&) = delete;
    LifetimeHold(LifetimeHold&& other) noexcept
        : m_object(std::move(other.m_object))
        , m_holds(std::move(other.m_holds))
        , m_thread(other.m_thread)
    {
    }
    LifetimeHold& operator=(LifetimeHold&& other) noexcept
    {
        if (this != &other) {
            release();
            m_object = std::move(other.m_object);
            m_holds = std::move(other.m_holds);
            m_thread = other.m_thread;
        }
        return *this;
    }

    explicit operator bool() const { return m_object != nullptr; }
    T* get() const { return m_object.get(); }
    T* operator->() const { return m_object.get(); }
    T& operator*() const { return *m_object; }

private:
    void release()
    {
        // A default-made or moved-from hold has no holds pointer, so nothing is released twice.
        if (!m_holds)
            return;
        // The thread is struck off while m_object still keeps the anchor, so end() cannot return
        // before its count is gone.
        m_holds->release(m_thread);
        m_holds.reset();
        m_object.reset();
    }

    std::shared_ptr<T> m_object;
    std::shared_ptr<LifetimeHolds> m_holds;
    std::thread::id m_thread;
};
