#pragma once

#include "AppKit/ZRWorkspaceProtocol.h"

#include <memory>
#include <mutex>

class ZRLoggerProtocol;

// The system's workspace. This system does not report other applications: nothing is ever
// posted, no application is listed, and the first watcher gets one log line saying so.
class ZRWorkspace final : public ZRWorkspaceProtocol
{
public:
    explicit ZRWorkspace(ZRLoggerProtocol& logger);
    ~ZRWorkspace() override;

    static ZRWorkspace& sharedWorkspace();

    NotificationCenter& notificationCenter() override;
    QList<ZRRunningApplication> runningApplications() const override;

private:
    ZRLoggerProtocol& m_logger;
    std::unique_ptr<NotificationCenter> m_center;
    std::once_flag m_loggedOnce;
};
