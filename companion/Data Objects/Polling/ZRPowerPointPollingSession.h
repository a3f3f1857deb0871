#pragma once

#include "Data Objects/Tessaron Conversion/ZRUnsupportedFeatureHandler.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"
#include "PowerPoint Setup/ZRResultSlideData.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class ZRAnalyticsReporter;
class ZRHotSpotPlotGenerator;
class ZRPowerPointProxy;
class ZRSettingsController;
class ZRSoftwareSettings;
struct ZRHotSpotQuestionData;
struct ZRPowerPointResultSlideMessage;
struct ZRSlideData;
struct ZRSlideHorizontalChartData;

// Posted with the closed question as object when its results need more than one page.
inline const NotificationName<std::shared_ptr<ZRQuestion>> kNotificationShowResultNavigation{
    QStringLiteral("ZRNotificationShowResultNavigation")};
// Posted without object when a question is reviewed.
inline const NotificationName<void> kNotificationSendResultsScreenShot{
    QStringLiteral("ZRNotificationSendResultsScreenShot")};

// The companion's polling session: builds a question for every question slide the add-in
// reports, writes what a refresh changed back into the presentation when the refresh ends,
// keeps the presentation's result slides, and writes live and final results into the polled
// slide.
//
// Threads: slide data, refreshes, result slides and the apply-all requests are handled on the
// thread that posts them; the hooks on the engine's threads. The questions, the pending lists
// and the result-slide table are read and written under threadLock(); macros never run while
// it is held, so the proxy is given a snapshot of a question, taken under the lock.
class ZRPowerPointPollingSession : public ZRVelaPollingSession
{
public:
    // Set by the composition root (or a test); every one is needed.
    struct Services {
        ZRPowerPointProxy* proxy = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRHotSpotPlotGenerator* hotSpotPlotGenerator = nullptr;
        NotificationCenter* center = nullptr;
        ZRLoggerProtocol* logger = nullptr;
    };

    // Question text that switches correct answers to the blinking-rectangle indicator.
    static const QString kHiddenModePhrase;

    ZRPowerPointPollingSession(Services services, ZRSimulatedPolling& simulated, const Clock& clock);
    ~ZRPowerPointPollingSession() override;

    // The composition root's.
    static ZRPowerPointPollingSession& sharedSession();

    void notificationCallback(const Notification& notification) override;

    // Builds or updates the question of one slide.
    void update(const ZRSlideData& withSlideData);
    void applyAllSlideAndChartSettings(const ZRSoftwareSettings& softwareSettings);
    void applyAllCountdownSettings(const ZRSoftwareSettings& softwareSettings);

    // Result slides keyed by the hyphenated identifier of the question slide each shows (take threadLock).
    QHash<QString, ZRResultSlideData> resultSlides() const;
    std::optional<ZRResultSlideData> resultSlide(const QString& forGUID) const;
    void setResultSlide(const ZRResultSlideData& resultSlideData);
    void removeResultSlide(const QString& forGUID);

    // What the next refresh end writes back (take threadLock).
    QList<QuestionPointer> questionsToUpdate() const;
    QList<QuestionPointer> questionsToReAlign() const;
    QList<QuestionPointer> chartsToUpdate() const;

    bool pagingAvailable() const { return m_pagingAvailable; }
    ZRUnsupportedFeatureHandler& unsupportedFeatureHandler() { return m_unsupportedFeatureHandler; }

    void openPollingSuccessHandler(const QuestionPointer& withQuestion) override;
    bool shouldStartLiveResults(const QuestionPointer& withQuestion) override;
    void updateLiveChartHandler(const QuestionPointer& chartQuestion) override;
    void updateCountdownTimeHandler(int timeRemaining) override;
    void updateCountdownTimeRemainingHandler() override;
    void closePollingWithResponsesHandler(const QuestionPointer& withQuestion) override;
    void closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers) override;
    QList<QColor> schemeColors() override;
    bool sendChartToParticipants() override;
    void reviewHandler(const QuestionPointer& withQuestion, ReviewCompletion completion) override;

private:
    bool shouldExamine(const QString& guid) const;
    QuestionPointer buildQuestion(const ZRSlideData& data, bool examine);
    // Returns whether the question text asks for the hidden indicator mode.
    bool updateQuestion(const QuestionPointer& question, const ZRSlideData& data);
    void checkForUnsupportedFeatures(const ZRSlideData& slideData, const QuestionPointer& question);
    void switchToHiddenIndicator();

    void refreshFinished(bool slideShowRefresh);
    void rebuildResultSlides(const ZRPowerPointResultSlideMessage& message);
    void askToDeleteOrphans(const QStringList& orphans);
    void updateHorizontalChartData(const ZRSlideHorizontalChartData& data);
    void updateHotSpotAreas(const ZRHotSpotQuestionData& data);

    void copyHorizontalChartData(const QuestionPointer& question);
    void drawHotSpotPlot(const QuestionPointer& question, bool final);

    Services m_services;
    QHash<QString, ZRResultSlideData> m_resultSlides;
    QList<QuestionPointer> m_questionsToUpdate;
    QList<QuestionPointer> m_questionsToReAlign;
    QList<QuestionPointer> m_chartsToUpdate;
    QHash<QString, QString> m_processedSlides;
    std::atomic_bool m_pagingAvailable = false;
    ZRUnsupportedFeatureHandler m_unsupportedFeatureHandler;
    // Queued main-thread work checks it is still alive.
    LifetimeGuard m_lifetime;
    std::vector<ObserverToken> m_observers;
};
