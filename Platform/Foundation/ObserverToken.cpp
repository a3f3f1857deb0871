/*
 * Owns one registration and ends it in reset(), which the destructor and move assignment also go
 * through.
 */
#include "Foundation/ObserverToken.h"

#include "Foundation/NotificationObserver.h"

#include <utility>

ObserverToken::ObserverToken(std::shared_ptr<NotificationObserver> observer, std::function<void()> unregister)
    : m_observer(std::move(observer))
    , m_unregister(std::move(unregister))
{
}

// Exchanging leaves other empty, so its destructor finds no observer and unregisters nothing.
ObserverToken::ObserverToken(ObserverToken&& other) noexcept
    : m_observer(std::exchange(other.m_observer, nullptr))
    , m_unregister(std::exchange(other.m_unregister, nullptr))
{
}

ObserverToken& ObserverToken::operator=(ObserverToken&& other) noexcept
{
    if (this != &other) {
        reset();
        m_observer = std::exchange(other.m_observer, nullptr);
        m_unregister = std::exchange(other.m_unregister, nullptr);
    }
    return *this;
}

ObserverToken::~ObserverToken()
{
    reset();
}

void ObserverToken::reset()
{
    if (!m_observer)
        return;
    // Unregistering comes first so that later posts miss the observer; cancel() then handles posts
    // that had already copied the list.
    if (m_unregister)
        m_unregister();
    m_observer->cancel();
    m_observer.reset();
    m_unregister = nullptr;
}
