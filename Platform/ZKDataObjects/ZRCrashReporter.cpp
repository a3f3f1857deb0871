#include "ZRCrashReporter.h"

ZRCrashReporter& ZRCrashReporter::sharedReporter()
{
    static ZRCrashReporter reporter;
    return reporter;
}

void ZRCrashReporter::setTag(const QString& value, const QString& key)
{
    std::lock_guard lock(m_mutex);
    m_tags.insert(key, value);
}

QString ZRCrashReporter::tag(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_tags.value(key);
}
