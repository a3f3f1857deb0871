#pragma once

#include "AppKit/ZRWorkspaceProtocol.h"
#include "Foundation/NotificationCenter.h"

#include <mutex>

// A workspace for tests: a settable list of running applications and activations on demand.
class FakeWorkspace final : public ZRWorkspaceProtocol
{
public:
    NotificationCenter& notificationCenter() override { return m_center; }
    QList<ZRRunningApplication> runningApplications() const override;

    void setRunningApplications(const QList<ZRRunningApplication>& applications);
    // Posts the activation of the application, as the system would on the main thread.
    void activate(const ZRRunningApplication& application);

private:
    NotificationCenter m_center;
    mutable std::mutex m_mutex;
    QList<ZRRunningApplication> m_running;
};
