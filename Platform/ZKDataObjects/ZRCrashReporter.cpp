/*
 * Keeps tags and at most one user in memory for crash reports. Callers reach the shared instance
 * through sharedReporter, and each read or write holds the one mutex.
 */
#include "ZKDataObjects/ZRCrashReporter.h"

#include "ZKDataObjects/ZRUserAccountProtocol.h"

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

void ZRCrashReporter::setUser(const ZRUserAccountProtocol& account)
{
    std::lock_guard lock(m_mutex);
    m_user = User{account.userId(), account.email()};
}

void ZRCrashReporter::clearUser()
{
    std::lock_guard lock(m_mutex);
    m_user.reset();
}

std::optional<ZRCrashReporter::User> ZRCrashReporter::user() const
{
    // The copy is made under the lock, so id and e-mail come from the same setUser call.
    std::lock_guard lock(m_mutex);
    return m_user;
}
