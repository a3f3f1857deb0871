#pragma once

#include "ZKPolling/ZRPollingSessionCountdownDelegate.h"
#include "ZKPolling/ZRVelaPollingSession.h"

#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// One hook call or delegate call as a test sees it.
struct HookCall {
    QString name;
    // Question text, seconds or flag the call carried.
    QString detail;
    bool onMainThread = false;
};

// A base session whose hooks record their calls.
class RecordingPollingSession final : public ZRVelaPollingSession
{
public:
    using ZRVelaPollingSession::ZRVelaPollingSession;
    ~RecordingPollingSession() override { shutdown(); }

    QList<HookCall> calls() const;
    QStringList names() const;
    int count(const QString& name) const;

    void setLiveResults(std::optional<bool> live) { m_live = live; }
    void setSendChartToParticipants(bool send) { m_sendChart = send; }
    // Called instead of the review completion; the test completes the review itself.
    void setReviewResponder(std::function<void(ReviewCompletion)> responder)
    {
        m_reviewResponder = std::move(responder);
    }

    void openPollingSuccessHandler(const QuestionPointer& withQuestion) override;
    bool shouldStartLiveResults(const QuestionPointer& withQuestion) override;
    void updateLiveChartHandler(const QuestionPointer& chartQuestion) override;
    void updateCountdownTimeHandler(int timeRemaining) override;
    void updateCountdownTimeRemainingHandler() override;
    void closePollingWithResponsesHandler(const QuestionPointer& withQuestion) override;
    void closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers) override;
    bool sendChartToParticipants() override { return m_sendChart; }
    void reviewHandler(const QuestionPointer& withQuestion, ReviewCompletion completion) override;

    void record(const QString& name, const QString& detail = {});

private:
    mutable std::mutex m_mutex;
    QList<HookCall> m_calls;
    std::optional<bool> m_live;
    bool m_sendChart = false;
    std::function<void(ReviewCompletion)> m_reviewResponder;
};

// A countdown delegate that records its calls into a session's list.
class RecordingCountdownDelegate final : public ZRPollingSessionCountdownDelegate
{
public:
    explicit RecordingCountdownDelegate(RecordingPollingSession& session)
        : m_session(session)
    {
    }

    void startedCountdownTimer() override { m_session.record(QStringLiteral("startedCountdownTimer")); }
    void countdownTimerStopped() override { m_session.record(QStringLiteral("countdownTimerStopped")); }
    void updatedCountdownTime(int countdownTime) override
    {
        m_session.record(QStringLiteral("updatedCountdownTime"), QString::number(countdownTime));
    }

private:
    RecordingPollingSession& m_session;
};
