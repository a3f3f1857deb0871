#pragma once

#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

class ZRUserAccountProtocol;

inline const QString kCrashReportingTagPowerPointVersion = QStringLiteral("powerPointVersion");
inline const QString kCrashReportingTagCourse = QStringLiteral("course");
inline const QString kCrashReportingTagValueNoCourse = QStringLiteral("none");

// Tags and the user that a crash report would carry. Reports are never sent from here; both
// are only kept. Callable from any thread.
class ZRCrashReporter
{
public:
    struct User {
        QString userId;
        QString email;
    };

    ZRCrashReporter() = default;
    ZRCrashReporter(const ZRCrashReporter&) = delete;
    ZRCrashReporter& operator=(const ZRCrashReporter&) = delete;

    static ZRCrashReporter& sharedReporter();

    void setTag(const QString& value, const QString& key);
    QString tag(const QString& key) const;

    // Keeps the account's user id and e-mail address; none while signed out.
    void setUser(const ZRUserAccountProtocol& account);
    void clearUser();
    std::optional<User> user() const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_tags;
    std::optional<User> m_user;
};
