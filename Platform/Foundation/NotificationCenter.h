#pragma once

#include "Foundation/Notification.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"

#include <QHash>
#include <QList>

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

class NotificationObserver;

// Named notifications delivered synchronously on the posting thread, to the observers of
// the name in the order they registered. Only typed names post: the object must be of the
// name's type exactly, and a name of void posts none.
class NotificationCenter
{
public:
    using Callback = std::function<void(const Notification&)>;

    NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    [[nodiscard]] ObserverToken addObserver(const QString& name, Callback callback);

    template <typename T, typename Object>
    requires(!std::is_void_v<T> && std::same_as<std::remove_cvref_t<Object>, T>) void post(
        const NotificationName<T>& name, Object&& object, QVariantMap userInfo = {})
    {
        deliver(Notification(name, std::any(std::forward<Object>(object)), std::move(userInfo)));
    }
    void post(const NotificationName<void>& name, QVariantMap userInfo = {});

private:
    void deliver(const Notification& notification);

    // Shared with the tokens, which may outlive the centre.
    struct Registry {
        std::mutex mutex;
        QHash<QString, QList<std::shared_ptr<NotificationObserver>>> observers;
    };

    std::shared_ptr<Registry> m_registry;
};
