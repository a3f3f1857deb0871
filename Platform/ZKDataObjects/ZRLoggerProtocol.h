#pragma once

#include <QString>

// The level of a log line, with the system's numbers.
enum class ZRLogLevel {
    progress = 1,
    notice = 2,
    error = 3,
};

// Where the system's log lines go.
class ZRLoggerProtocol
{
public:
    virtual ~ZRLoggerProtocol() = default;

    // Logs to currentLogName in folder; an existing current file becomes previousLogName.
    virtual bool setup(const QString& folder, const QString& currentLogName, const QString& previousLogName) = 0;
    virtual void log(const QString& message, const QString& source, ZRLogLevel level) = 0;
};
