#pragma once

#include "Foundation/LifetimeHandle.h"
#include "Foundation/LifetimeHolds.h"

#include <memory>
#include <mutex>

// Ties work queued for later to the life of the object that queued it. Queued work keeps a
// handle() instead of a raw `this`, in one of two forms:
//  - check without waiting: work that runs on the thread that ends the guard (the main thread
//    for work posted to it) tests `handle.expired()` (or takes `handle.alive()`) and then uses
//    the object;
//  - hold and wait: work on any other thread takes `handle.lock()` and keeps the hold for as
//    long as it uses the object; end() waits, on a condition variable, until it is released.
// The object ends the guard first thing in its destructor, before anything the work calls is
// gone. A thread that holds a handle must not end the guard: end() aborts the program there
// rather than wait for itself.
class LifetimeGuard
{
public:
    LifetimeGuard();
    ~LifetimeGuard();
    LifetimeGuard(const LifetimeGuard&) = delete;
    LifetimeGuard& operator=(const LifetimeGuard&) = delete;

    // A handle on object that expires when the guard ends; an expired one once it has ended.
    template <typename T>
    LifetimeHandle<T> handle(T* object) const
    {
        const std::lock_guard lock(m_anchorMutex);
        if (!m_anchor)
            return {};
        return LifetimeHandle<T>(std::shared_ptr<T>(m_anchor, object), m_holds);
    }

    // Expires every handle and waits until no hold is left. Later calls return at once.
    void end();

private:
    std::shared_ptr<LifetimeHolds> m_holds;
    mutable std::mutex m_anchorMutex;
    // Every hold shares it; its deleter runs when the last one is released.
    std::shared_ptr<void> m_anchor;
};
