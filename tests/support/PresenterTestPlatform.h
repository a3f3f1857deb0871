#pragma once

#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "PresenterServices.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRChartGenerator.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRFileSystem.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QImage>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

// A session client whose running and recent sessions and polled question a test sets; it starts none.
class FakeMobileResponsesWebService final : public ZRMobileResponsesWebServiceProtocol
{
public:
    std::optional<ZRVXSession> currentSession() const override { return current; }
    std::optional<ZRVXQuestion> currentQuestion() const override { return question; }
    std::optional<ZRVXSession> recentSession() const override { return recent; }
    int connectionCount() const override { return 0; }
    void createSession(CreateSessionCompletion completion) override { completion(std::nullopt, std::nullopt); }

    std::optional<ZRVXSession> current;
    std::optional<ZRVXSession> recent;
    std::optional<ZRVXQuestion> question;
};

// A gateway client whose course list a test sets; every request fails.
class FakeGatewayWebService final : public ZRGatewayAPIWebServiceProtocol
{
public:
    void sendFeedback(const QString&, const QString&, FeedbackCompletion completion) override { completion(false); }
    QList<ZRServerCourse> courses() const override { return courseList; }
    void requestResults(const QString&, const QString&, ResultsCompletion completion) override
    {
        completion(std::nullopt);
    }
    void setMultipleChoiceCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setHotSpotCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setNumericCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }
    void setShortAnswerCorrectAnswer(const QString&, const ZRResultsQuestion&, SaveCompletion completion) override
    {
        completion(false);
    }

    QList<ZRServerCourse> courseList;
};

// The one wiring of the presenter's services in tests. The sign-in stand-in works on the
// process-wide settings, account and default centre, so the platform does too, with the
// settings file in a temporary folder; everything else is the test's own: a recording logger,
// the data folder in the temporary folder, usage reports, a clicker controller, session and
// gateway clients whose answers the test sets, and addresses that are recorded, not opened.
class PresenterTestPlatform
{
public:
    PresenterTestPlatform();
    ~PresenterTestPlatform();
    PresenterTestPlatform(const PresenterTestPlatform&) = delete;
    PresenterTestPlatform& operator=(const PresenterTestPlatform&) = delete;

    // What a composition root is made on; the program would quit where this counts a request.
    PresenterServices::Platform platform();

    QString dataFolder() const;
    QString programFolder() const;
    int quitRequests() const { return m_quitRequests; }
    const QList<QUrl>& openedURLs() const { return m_openedURLs; }

    QTemporaryDir folder;
    RecordingLogger logger;
    std::shared_ptr<ZRFileSystem> fileSystem = ZRFileSystem::sharedFileSystem();
    ZRChartGenerator chartGenerator{logger};
    ZRAnalyticsReporter analytics;
    ZRCrashReporter crashReporter;
    ZRRemotePollController remotePoll{logger};
    ManualClock clock;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{NotificationCenter::defaultCenter(), webService, clock, 7};
    FakeMobileResponsesWebService mobileResponses;
    FakeGatewayWebService gateway;
    ZRAccountServerWebService accountServer{logger};
    bool powerPointInstalled = false;
    // A web polling session runs as far as the presenter can tell.
    bool webSessionRunning = false;
    // What a capture of the screen behind the strip gives, and the window it was last asked for.
    std::optional<QImage> screenshot;
    QWidget* screenshotWindow = nullptr;

private:
    int m_quitRequests = 0;
    QList<QUrl> m_openedURLs;
};
