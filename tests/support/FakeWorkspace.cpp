/*
 * Guards the settable application list with a mutex; activations are posted without that lock and
 * leave the list as it is.
 */
#include "support/FakeWorkspace.h"

QList<ZRRunningApplication> FakeWorkspace::runningApplications() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

void FakeWorkspace::setRunningApplications(const QList<ZRRunningApplication>& applications)
{
    std::lock_guard lock(m_mutex);
    m_running = applications;
}

void FakeWorkspace::activate(const ZRRunningApplication& application)
{
    m_center.post(kWorkspaceDidActivateApplicationNotification, application);
}
