#include "Foundation/MainDispatchQueue.h"

#include "Foundation/Dispatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <atomic>
#include <cstdio>

// Lives on the main thread; each event it gets runs the queue's pending jobs. It may be made on
// any thread, so the queue is handed over through an atomic.
class MainDispatchQueue::Wakeup final : public QObject
{
public:
    explicit Wakeup(MainDispatchQueue& queue)
    {
        m_queue.store(&queue, std::memory_order_release);
    }

protected:
    void customEvent(QEvent* /*event*/) override
    {
        m_queue.load(std::memory_order_acquire)->runPendingJobs();
    }

private:
    std::atomic<MainDispatchQueue*> m_queue;
};

void MainDispatchQueue::async(Work work)
{
    QObject* receiver = nullptr;
    {
        std::lock_guard lock(m_mutex);
        if (!QCoreApplication::instance()) {
            std::fputs("MainDispatchQueue: no application object; work dropped\n", stderr);
            return;
        }
        m_jobs.push_back(std::move(work));
        receiver = claimWakeup();
    }
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(QEvent::User));
}

void MainDispatchQueue::asyncAfter(std::chrono::milliseconds delay, Work work)
{
    // The timer must be started on the main thread, so hop there first.
    async([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}

void MainDispatchQueue::prepareWakeup()
{
    const std::lock_guard lock(m_mutex);
    if (!m_wakeup)
        m_wakeup = new Wakeup(*this);
}

QObject* MainDispatchQueue::claimWakeup()
{
    if (m_wakePending)
        return nullptr;
    if (!m_wakeup) {
        m_wakeup = new Wakeup(*this);
        m_wakeup->moveToThread(QCoreApplication::instance()->thread());
    }
    m_wakePending = true;
    return m_wakeup;
}

void MainDispatchQueue::runPendingJobs()
{
    std::unique_lock lock(m_mutex);
    m_wakePending = false;
    // A job that runs a nested event loop lets a later wake-up take the next jobs first, so each
    // job is taken from the front of the shared queue, never from a private batch.
    for (auto count = m_jobs.size(); count > 0 && !m_jobs.empty(); --count) {
        Work job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        job = nullptr; // its captures may post again, so they go before the mutex is taken
        lock.lock();
    }
    QObject* receiver = m_jobs.empty() ? nullptr : claimWakeup();
    lock.unlock();
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(QEvent::User));
}

namespace {

// The process-wide queue's receiver is made on the main thread as the application object is
// made, so the main thread never reads an object that another thread made behind Qt's queue.
void prepareMainQueueWakeup()
{
    static_cast<MainDispatchQueue&>(Dispatch::main()).prepareWakeup();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(prepareMainQueueWakeup)
