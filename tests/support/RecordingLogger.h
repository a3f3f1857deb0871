#pragma once

#include "ZKDataObjects/ZRLoggerProtocol.h"

#include <QList>
#include <QString>

#include <mutex>
#include <optional>
#include <vector>

// A logger for tests: keeps every line in memory, from any thread.
class RecordingLogger final : public ZRLoggerProtocol
{
public:
    struct Entry {
        QString message;
        QString source;
        ZRLogLevel level = ZRLogLevel::progress;
    };

    bool setup(const QString& folder, const QString& currentLogName, const QString& previousLogName) override;
    void log(const QString& message, const QString& source, ZRLogLevel level) override;

    QList<Entry> entries() const;
    // True when some line has this exact message (and source and level, when given).
    bool contains(const QString& message, const QString& source = {}, std::optional<ZRLogLevel> level = {}) const;

private:
    mutable std::mutex m_mutex;
    // Not a QList: a copy handed out would share its buffer with the one the writers append to.
    std::vector<Entry> m_entries;
};
