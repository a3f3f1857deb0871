#pragma once

#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "RecordingPollingSession.h"
#include "TestQuestions.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A session on a hand-moved clock with its own simulated polling, notification centre,
// web service and logger. The polling notifications are recorded among the hook calls.
class PollingTestFixture : public ::testing::Test
{
protected:
    PollingTestFixture();
    ~PollingTestFixture() override;

    ZRVelaPollingSession::QuestionPointer addQuestion(TestQuestionKind kind,
                                                      const QString& guid = QStringLiteral("q1"));
    // Opens polling and waits for the completion; the result is the completion's success.
    bool open(const QString& guid = QStringLiteral("q1"));
    void closeAndWait();
    // Records the countdown delegate's calls, allows simulated polling and opens a question whose
    // countdown has the seconds given.
    void openWithCountdown(TestQuestionKind kind, int seconds);
    // Moves the clock one second and waits until the live-results hook ran that many times in all.
    void advanceOneSecondWithLiveResults();
    void waitForAllResponses();
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);

    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    std::unique_ptr<RecordingPollingSession> session;
    RecordingCountdownDelegate countdownDelegate{*session};
    std::optional<ZRServiceError> lastOpenError;
    ObserverToken openedToken;
    ObserverToken closedToken;
};
