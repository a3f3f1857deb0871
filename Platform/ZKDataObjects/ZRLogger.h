#pragma once

#include "ZKDataObjects/ZRLoggerProtocol.h"

#include <memory>
#include <mutex>

namespace spdlog {
class logger;
}

// The log file writer. Thread-safe and never throws; before set-up, lines go to standard error.
class ZRLogger final : public ZRLoggerProtocol
{
public:
    ZRLogger();
    ~ZRLogger() override;

    static ZRLogger& sharedLogger();

    bool setup(const QString& folder, const QString& currentLogName, const QString& previousLogName) override;
    void log(const QString& message, const QString& source, ZRLogLevel level) override;

    QString currentLogPath() const;

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<spdlog::logger> m_logger;
    QString m_currentLogPath;
};
