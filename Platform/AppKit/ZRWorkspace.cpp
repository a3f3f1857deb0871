/*
 * Stands in for a workspace with a working but silent notification centre, so observers can
 * register as usual.
 */
#include "AppKit/ZRWorkspace.h"

#include "Foundation/NotificationCenter.h"
#include "ZKDataObjects/ZRLogger.h"

ZRWorkspace::ZRWorkspace(ZRLoggerProtocol& logger)
    : m_logger(logger)
    , m_center(std::make_unique<NotificationCenter>())
{
}

// Defined here because unique_ptr needs the complete NotificationCenter to delete it.
ZRWorkspace::~ZRWorkspace() = default;

ZRWorkspace& ZRWorkspace::sharedWorkspace()
{
    static ZRWorkspace workspace(ZRLogger::sharedLogger());
    return workspace;
}

NotificationCenter& ZRWorkspace::notificationCenter()
{
    // call_once keeps the log to one line even when several threads ask at once.
    std::call_once(m_loggedOnce, [this] {
        m_logger.log(QStringLiteral("Application activation is not reported on this system"),
                     QStringLiteral("ZRWorkspace"), ZRLogLevel::notice);
    });
    return *m_center;
}

QList<ZRRunningApplication> ZRWorkspace::runningApplications() const
{
    return {};
}
