#pragma once

#include <memory>
#include <mutex>
#include <utility>

// A shared pointer that one thread replaces while others read it. The replaced object is
// released outside the lock, so its destructor may take locks of its own.
template <typename T>
class GuardedSharedPointer
{
public:
    std::shared_ptr<T> get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_pointer;
    }

    void set(std::shared_ptr<T> pointer)
    {
        std::shared_ptr<T> replaced;
        {
            const std::lock_guard lock(m_mutex);
            replaced = std::exchange(m_pointer, std::move(pointer));
        }
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<T> m_pointer;
};
