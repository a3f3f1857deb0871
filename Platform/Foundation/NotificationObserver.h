#pragma once

#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Notification;

// One registration of the notification centre. Deliveries enter and leave it; once
// cancelled it takes no new delivery, and cancel() waits for deliveries on other threads.
class NotificationObserver
{
public:
    using Callback = std::function<void(const Notification&)>;

    NotificationObserver(QString name, Callback callback);

    const QString& name() const { return m_name; }

    // Runs the callback unless the observer was cancelled.
    void deliver(const Notification& notification);
    void cancel();

private:
    QString m_name;
    Callback m_callback;
    std::mutex m_mutex;
    std::condition_variable m_idle;
    bool m_cancelled = false;
    std::vector<std::thread::id> m_deliveringThreads;
};
