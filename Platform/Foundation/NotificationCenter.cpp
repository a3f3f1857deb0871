/*
 * Keeps a list of observers per name behind one mutex and calls them from a copy of that list.
 * Registering adds to the list, and posting copies it under the mutex but runs the callbacks with
 * the mutex free, so a callback may itself post, register or reset a token.
 */
#include "Foundation/NotificationCenter.h"

#include "Foundation/NotificationObserver.h"

#include <vector>

NotificationCenter::NotificationCenter()
    : m_registry(std::make_shared<Registry>())
{
}

NotificationCenter& NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

ObserverToken NotificationCenter::addObserver(const QString& name, Callback callback)
{
    auto observer = std::make_shared<NotificationObserver>(name, std::move(callback));
    {
        std::lock_guard lock(m_registry->mutex);
        m_registry->observers[name].append(observer);
    }
    std::weak_ptr<Registry> weakRegistry = m_registry;
    std::weak_ptr<NotificationObserver> weakObserver = observer;
    // Holds the registry weakly, so resetting a token after the centre is gone does nothing here.
    return ObserverToken(observer, [weakRegistry, weakObserver] {
        const auto registry = weakRegistry.lock();
        const auto registered = weakObserver.lock();
        if (!registry || !registered)
            return;
        std::lock_guard lock(registry->mutex);
        auto found = registry->observers.find(registered->name());
        if (found == registry->observers.end())
            return;
        found->removeAll(registered);
        if (found->isEmpty())
            registry->observers.erase(found);
    });
}

void NotificationCenter::post(const NotificationName<void>& name, QVariantMap userInfo)
{
    deliver(Notification(name, {}, std::move(userInfo)));
}

void NotificationCenter::deliver(const Notification& notification)
{
    // A copy of its own: a list that shared its data with the registry's would copy it on first
    // use, outside the lock, while another thread changes the registry.
    std::vector<std::shared_ptr<NotificationObserver>> observers;
    {
        std::lock_guard lock(m_registry->mutex);
        const auto found = m_registry->observers.constFind(notification.name());
        if (found != m_registry->observers.cend())
            observers.assign(found->cbegin(), found->cend());
    }
    // An observer whose token was reset since the copy is still in it, and its own deliver() then
    // skips the callback; one registered by a callback first hears the next post.
    for (const auto& observer : observers)
        observer->deliver(notification);
}
