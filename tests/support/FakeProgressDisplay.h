/*
 * Runs the given block on the calling thread before showModalProgress returns, while keeping the
 * texts under a mutex and the hides in an atomic.
 */
#pragma once

#include "Alerts/ZRProgressDisplayProtocol.h"

#include <QStringList>

#include <atomic>
#include <mutex>

// A progress display that runs its block at once and counts the hides.
class FakeProgressDisplay final : public ZRProgressDisplayProtocol
{
public:
    void showModalProgress(const QString& text, std::function<void()> block) override
    {
        {
            // The lock ends before the block runs, so the block can call texts() without
            // deadlocking on this non-recursive mutex.
            std::lock_guard lock(m_mutex);
            m_texts << text;
        }
        if (block)
            block();
    }
    void hideModalProgress() override { ++m_hides; }

    QStringList texts() const
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }
    int hides() const { return m_hides; }

private:
    mutable std::mutex m_mutex;
    QStringList m_texts;
    std::atomic<int> m_hides = 0;
};
