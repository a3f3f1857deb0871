/*
 * Keeps log lines in a vector behind one mutex, which writing, copying and searching each hold
 * throughout, so a reader sees whole entries while other threads log.
 */
#include "support/RecordingLogger.h"

#include <algorithm>

// Opens no file, so the folder and names are ignored and set-up succeeds.
bool RecordingLogger::setup(const QString&, const QString&, const QString&)
{
    return true;
}

void RecordingLogger::log(const QString& message, const QString& source, ZRLogLevel level)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({message, source, level});
}

QList<RecordingLogger::Entry> RecordingLogger::entries() const
{
    std::lock_guard lock(m_mutex);
    return QList<Entry>(m_entries.begin(), m_entries.end());
}

bool RecordingLogger::contains(const QString& message, const QString& source, std::optional<ZRLogLevel> level) const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        // An empty source or an absent level matches any line; the message must be equal in full.
        return entry.message == message && (source.isEmpty() || entry.source == source)
            && (!level || entry.level == *level);
    });
}
