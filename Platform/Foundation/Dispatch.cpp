/*
 * Makes each process-wide queue on first use and tells whether the caller runs on the application
 * object's thread.
 */
#include "Foundation/Dispatch.h"

#include "Foundation/MainDispatchQueue.h"
#include "Foundation/WorkerDispatchQueue.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <thread>

DispatchQueue& Dispatch::main()
{
    // Never destroyed: worker threads may still post while the process exits.
    static auto* queue = new MainDispatchQueue;
    return *queue;
}

DispatchQueue& Dispatch::global()
{
    // The count passed is at least 4, also where hardware_concurrency() returns 0.
    static WorkerDispatchQueue queue(QStringLiteral("com.halcyra.corvina.global"),
                                     std::max(4, static_cast<int>(std::thread::hardware_concurrency())));
    return queue;
}

bool Dispatch::isMainThread()
{
    // Without an application object the answer is false.
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
