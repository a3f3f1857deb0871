#pragma once

#include <functional>
#include <memory>

class NotificationObserver;

// Keeps one observer registered. Destroying or resetting the token unregisters the observer
// and waits until a delivery to it that is running on another thread has returned.
class ObserverToken
{
public:
    ObserverToken() = default;
    ObserverToken(std::shared_ptr<NotificationObserver> observer, std::function<void()> unregister);
    ObserverToken(ObserverToken&& other) noexcept;
    ObserverToken& operator=(ObserverToken&& other) noexcept;
    ObserverToken(const ObserverToken&) = delete;
    ObserverToken& operator=(const ObserverToken&) = delete;
    ~ObserverToken();

    void reset();
    bool isActive() const { return m_observer != nullptr; }

private:
    std::shared_ptr<NotificationObserver> m_observer;
    std::function<void()> m_unregister;
};
