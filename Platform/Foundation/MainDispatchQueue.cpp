#include "Foundation/MainDispatchQueue.h"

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
        queue_.store(&queue, std::memory_order_release);
    }

protected:
    void customEvent(QEvent* /*event*/) override
    {
        queue_.load(std::memory_order_acquire)->runPendingJobs();
    }

private:
    std::atomic<MainDispatchQueue*> queue_;
};

void MainDispatchQueue::async(Work work)
{
    QObject* receiver = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (!QCoreApplication::instance()) {
            std::fputs("MainDispatchQueue: no application object; work dropped\n", stderr);
            return;
        }
        jobs_.push_back(std::move(work));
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

QObject* MainDispatchQueue::claimWakeup()
{
    if (wakePending_)
        return nullptr;
    if (!wakeup_) {
        wakeup_ = new Wakeup(*this);
        wakeup_->moveToThread(QCoreApplication::instance()->thread());
    }
    wakePending_ = true;
    return wakeup_;
}

void MainDispatchQueue::runPendingJobs()
{
    std::unique_lock lock(mutex_);
    wakePending_ = false;
    // A job that runs a nested event loop lets a later wake-up take the next jobs first, so each
    // job is taken from the front of the shared queue, never from a private batch.
    for (auto count = jobs_.size(); count > 0 && !jobs_.empty(); --count) {
        Work job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        job = nullptr; // its captures may post again, so they go before the mutex is taken
        lock.lock();
    }
    QObject* receiver = jobs_.empty() ? nullptr : claimWakeup();
    lock.unlock();
    if (receiver)
        QCoreApplication::postEvent(receiver, new QEvent(QEvent::User));
}
