#pragma once

#include "Notification.h"
#include "ObserverToken.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <mutex>

class NotificationObserver;

// Named notifications delivered synchronously on the posting thread, to the observers of
// the name in the order they registered.
class NotificationCenter
{
public:
    using Callback = std::function<void(const Notification&)>;

    NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    static NotificationCenter& defaultCenter();

    [[nodiscard]] ObserverToken addObserver(const QString& name, Callback callback);
    void post(const QString& name, std::any object = {}, QVariantMap userInfo = {});
    void post(const Notification& notification);

private:
    // Shared with the tokens, which may outlive the centre.
    struct Registry {
        std::mutex mutex;
        QHash<QString, QList<std::shared_ptr<NotificationObserver>>> observers;
    };

    std::shared_ptr<Registry> m_registry;
};
