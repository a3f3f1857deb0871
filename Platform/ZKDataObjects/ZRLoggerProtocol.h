#pragma once

#include <QString>

// Where the system's log lines go. Levels: 1 progress, 2 notice, 3 error.
class ZRLoggerProtocol
{
public:
    virtual ~ZRLoggerProtocol() = default;

    // Logs to currentLogName in folder; an existing current file becomes previousLogName.
    virtual bool setup(const QString& folder, const QString& currentLogName, const QString& previousLogName) = 0;
    virtual void log(const QString& message, const QString& source, int level) = 0;
};
