#pragma once

// Switches usage reporting; fire-and-forget, callable from any thread.
class ZRAnalyticsReporting
{
public:
    virtual ~ZRAnalyticsReporting() = default;

    virtual void setReportingEnabled(bool enabled) = 0;
};
