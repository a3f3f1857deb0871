#pragma once

#include "ZKAnalytics/ZRAnalyticsReporting.h"

#include <QString>
#include <QStringList>

#include <mutex>

class ZRQuestion;
enum class ZRSlideType;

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
    // A slide or question was opened for responses: its identifier, kind text ("MULTIPLE_CHOICE",
    // "INFO_SLIDE", ...), the length of its text and four flags.
    void reportQuestionOpened(const QString& identifier, const QString& kind, int textLength, bool countdown,
                              bool anonymous, bool hasImage, bool teams);
    void reportRepoll();
    void reportSlideShown(ZRSlideType slideType);
    void reportSlideShowSetting(bool slideShowEndFlag);
    void reportPresentationStarted();
    void reportPresentationEnded();
    void reportFreestandStarted();
    void reportCustomQuestionAdded();
    void reportTeamsCreated(int count, const QString& teamType);
    // The presenter paged the results of the question with this identifier.
    void reportResultsPaged(const QString& questionType);
    // A chart picture of the question with this identifier took elapsed milliseconds to draw.
    void reportChartShown(const QString& questionGuid, int elapsed);

    QString reportFilePath() const;

private:
    void write(const QString& event, const QStringList& fields = {});

    mutable std::mutex m_mutex;
    QString m_folder;
    bool m_started = false;
    bool m_reportingEnabled = true;
};
