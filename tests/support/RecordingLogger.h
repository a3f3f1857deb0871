#pragma once

#include "ZRLoggerProtocol.h"

#include <QList>
#include <QString>

#include <mutex>

// A logger for tests: keeps every line in memory, from any thread.
class RecordingLogger final : public ZRLoggerProtocol
{
public:
    struct Entry {
        QString message;
        QString source;
        int level = 0;
    };

    bool setup(const QString& folder, const QString& currentLogName, const QString& previousLogName) override;
    void log(const QString& message, const QString& source, int level) override;

    QList<Entry> entries() const;
    // True when some line has this exact message (and source, when given).
    bool contains(const QString& message, const QString& source = {}, int level = 0) const;

private:
    mutable std::mutex m_mutex;
    QList<Entry> m_entries;
};
