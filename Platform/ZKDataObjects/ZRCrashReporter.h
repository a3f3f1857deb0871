#pragma once

#include <QHash>
#include <QString>

#include <mutex>

inline const QString kCrashReportingTagPowerPointVersion = QStringLiteral("powerPointVersion");

// Tags that a crash report would carry. Reports are never sent from here; the tags are only
// kept. Callable from any thread.
class ZRCrashReporter
{
public:
    ZRCrashReporter() = default;
    ZRCrashReporter(const ZRCrashReporter&) = delete;
    ZRCrashReporter& operator=(const ZRCrashReporter&) = delete;

    static ZRCrashReporter& sharedReporter();

    void setTag(const QString& value, const QString& key);
    QString tag(const QString& key) const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, QString> m_tags;
};
