/*
 * The anchor's deleter reports to the shared holds, so end() drops the guard's own reference and
 * then waits for that report.
 */
#include "Foundation/LifetimeGuard.h"

#include <utility>

LifetimeGuard::LifetimeGuard()
    : m_holds(std::make_shared<LifetimeHolds>())
    , m_anchor(m_holds.get(), [holds = m_holds](void*) { holds->noneLeft(); })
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
    m_holds->awaitNone();
}
