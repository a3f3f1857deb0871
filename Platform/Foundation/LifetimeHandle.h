#pragma once

#include "Foundation/LifetimeHold.h"
#include "Foundation/LifetimeHolds.h"

#include <memory>
#include <utility>

// A LifetimeGuard's handle on its object; see LifetimeGuard for which form fits which thread.
template <typename T>
class LifetimeHandle
{
public:
    LifetimeHandle() = default;
    LifetimeHandle(std::shared_ptr<T> object, std::shared_ptr<LifetimeHolds> holds)
        : m_object(object)
        , m_pointer(object.get())
        , m_holds(std::move(holds))
    {
    }

    bool expired() const { return m_object.expired(); }

    // The object while the guard has not ended, else null; without holding it, so only for work on
    // the thread that ends the guard.
    T* alive() const { return expired() ? nullptr : m_pointer; }

    // Holds the object (the guard's end() waits) while the hold lives; empty once the guard ended.
    LifetimeHold<T> lock() const
    {
        std::shared_ptr<T> object = m_object.lock();
        if (!object)
            return {};
        return LifetimeHold<T>(std::move(object), m_holds);
    }

    // A plain weak pointer for an interface that takes one; its holds are not told to the guard.
    operator std::weak_ptr<T>() const { return m_object; }

private:
    std::weak_ptr<T> m_object;
    T* m_pointer = nullptr;
    std::shared_ptr<LifetimeHolds> m_holds;
};
