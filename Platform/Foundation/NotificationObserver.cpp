/*
 * Lists the threads now inside the callback, so that cancel() can turn away new deliveries and
 * wait for the running ones. The mutex is free while the callback runs, so deliveries may overlap
 * or nest.
 */
#include "Foundation/NotificationObserver.h"

#include <algorithm>
#include <utility>

NotificationObserver::NotificationObserver(QString name, Callback callback)
    : m_name(std::move(name))
    , m_callback(std::move(callback))
{
}

void NotificationObserver::deliver(const Notification& notification)
{
    const auto thisThread = std::this_thread::get_id();
    {
        std::lock_guard lock(m_mutex);
        if (m_cancelled)
            return;
        m_deliveringThreads.push_back(thisThread);
    }
    m_callback(notification);
    {
        std::lock_guard lock(m_mutex);
        // Takes out one entry, not every match: with a nested post on this thread the id is listed
        // twice and the outer delivery is still running.
        m_deliveringThreads.erase(std::find(m_deliveringThreads.begin(), m_deliveringThreads.end(), thisThread));
    }
    m_idle.notify_all();
}

void NotificationObserver::cancel()
{
    const auto thisThread = std::this_thread::get_id();
    std::unique_lock lock(m_mutex);
    m_cancelled = true;
    // A delivery on this very thread is the caller's own stack: waiting for it would never end.
    m_idle.wait(lock, [&] {
        return std::all_of(m_deliveringThreads.begin(), m_deliveringThreads.end(),
                           [&](std::thread::id id) { return id == thisThread; });
    });
}
