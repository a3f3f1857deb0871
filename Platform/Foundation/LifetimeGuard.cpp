#include "Foundation/LifetimeGuard.h"

#include <utility>

LifetimeGuard::LifetimeGuard()
    : m_holds(std::make_shared<Holds>())
    , m_anchor(m_holds.get(), [holds = m_holds](void*) {
        {
            const std::lock_guard lock(holds->mutex);
            holds->none = true;
        }
        holds->released.notify_all();
    })
{
}

LifetimeGuard::~LifetimeGuard()
{
    end();
}

void LifetimeGuard::end()
{
    std::shared_ptr<void> anchor;
    {
        const std::lock_guard lock(m_anchorMutex);
        anchor = std::exchange(m_anchor, nullptr);
    }
    anchor.reset();
    std::unique_lock lock(m_holds->mutex);
    m_holds->released.wait(lock, [this] { return m_holds->none; });
}
