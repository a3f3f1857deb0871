#include "Foundation/MainDispatchQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <cstdio>

namespace {

bool postToApplication(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        std::fputs("MainDispatchQueue: no application object; work dropped\n", stderr);
        return false;
    }
    QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
    return true;
}

} // namespace

void MainDispatchQueue::async(Work work)
{
    postToApplication(std::move(work));
}

void MainDispatchQueue::asyncAfter(std::chrono::milliseconds delay, Work work)
{
    // The timer must be started on the main thread, so hop there first.
    postToApplication([delay, work = std::move(work)]() mutable {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
    });
}
