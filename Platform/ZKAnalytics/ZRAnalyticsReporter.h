#pragma once

#include "ZRAnalyticsReporting.h"

#include <QString>
#include <QStringList>

#include <mutex>

class ZRQuestion;

// Usage reports. Nothing is sent anywhere: while started, each report is one line appended to
// "UsageReports.log" in the storage folder. Reports before start(), after stop() or while
// reporting is switched off are dropped. Callable from any thread.
class ZRAnalyticsReporter final : public ZRAnalyticsReporting
{
public:
    static inline const QString kReportFileName = QStringLiteral("UsageReports.log");

    ZRAnalyticsReporter() = default;
    ZRAnalyticsReporter(const ZRAnalyticsReporter&) = delete;
    ZRAnalyticsReporter& operator=(const ZRAnalyticsReporter&) = delete;

    static ZRAnalyticsReporter& sharedReporter();

    // Made with intermediate folders at start().
    void setStorageDirectory(const QString& folder);
    void start();
    void stop();
    bool isStarted() const;

    void setReportingEnabled(bool enabled) override;
    void setPowerPointVersion(const QString& version);
    void setUser(const QString& id, bool flag);
    void reportCountdownUsed();
    void reportPollingOpened(const ZRQuestion& question);
    // imageTime: the milliseconds spent drawing the final picture, 0 when none was drawn.
    void reportPollingClosed(bool pagingAvailable, int imageTime);
    void reportSignOut();
    // A question slide was added to the presentation; the report names the question's type.
    void reportSlideInserted(const ZRQuestion& question);

    QString reportFilePath() const;

private:
    void write(const QString& event, const QStringList& fields = {});

    mutable std::mutex m_mutex;
    QString m_folder;
    bool m_started = false;
    bool m_reportingEnabled = true;
};
