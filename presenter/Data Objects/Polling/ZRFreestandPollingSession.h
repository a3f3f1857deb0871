#pragma once

#include "Foundation/NotificationName.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <memory>

class ZRAnalyticsReporter;
class ZRSettingsController;

// Posted on every live-results update with the polled question, synchronously on the engine's thread.
inline const NotificationName<std::shared_ptr<ZRQuestion>> kNotificationUpdateLiveChart{
    QStringLiteral("ZRUpdateLiveChart")};

// The presenter's polling session: Freestand polls always run live results, announce every
// live-results update and report their close to usage reports. It adds no state of its own.
class ZRFreestandPollingSession final : public ZRVelaPollingSession
{
public:
    ZRFreestandPollingSession(NotificationCenter& center, ZRSimulatedPolling& simulated, const Clock& clock,
                              ZRLoggerProtocol& logger, ZRSettingsController& settings,
                              ZRAnalyticsReporter& analyticsReporter);
    ~ZRFreestandPollingSession() override;

    // The composition root's session; aborts when none is installed.
    static ZRFreestandPollingSession& sharedSession();
    // The composition root installs its session while it lives; null removes it.
    static void setSharedSession(ZRFreestandPollingSession* session);

    bool shouldStartLiveResults(const QuestionPointer& withQuestion) override;
    void closePollingWithResponsesHandler(const QuestionPointer& withQuestion) override;
    void closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers) override;
    void updateLiveChartHandler(const QuestionPointer& chartQuestion) override;
    bool sendChartToParticipants() override;

    // Whether the closed question's results fill more than one page. A short-answer or numeric
    // question without results has none.
    static bool pagingAvailable(const ZRQuestion& question);

private:
    ZRSettingsController& m_settings;
    ZRAnalyticsReporter& m_analyticsReporter;
};
