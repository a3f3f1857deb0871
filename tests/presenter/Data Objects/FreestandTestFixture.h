#pragma once

#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The Freestand session on a hand-moved clock with its own centre, settings file and usage
// reports, installed as the shared session while the test runs.
class FreestandTestFixture : public ::testing::Test
{
protected:
    FreestandTestFixture();
    ~FreestandTestFixture() override;

    // The usage reports written so far, each as its event and fields joined by tabs.
    QStringList analyticsLines() const;
    // Adds the question and opens polling on it; the result is the completion's success.
    bool addAndOpen(const std::shared_ptr<ZRQuestion>& question);
    void closeAndWait();
    bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);

    QTemporaryDir folder;
    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    ZRSettingsController settings{center};
    ZRAnalyticsReporter analytics;
    std::unique_ptr<ZRFreestandPollingSession> session;
};
