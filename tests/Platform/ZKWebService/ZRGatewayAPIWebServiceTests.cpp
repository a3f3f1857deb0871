/*
 * Checks how the web services answer when nothing can be reached: requests with a completion
 * report failure through it, and the reason is written to the log under the service's name.
 * Completions may run off the main thread, so the tests keep results in atomics, behind a mutex,
 * or published by a flag set last. They wait with the event loop running. Some services are given
 * a worker queue on which to run their completions.
 */
#include "Foundation/Dispatch.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRGatewayAPIWebService.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"
#include "support/RecordingLogger.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace {

TEST(ZRGatewayAPIWebServiceTests, FeedbackIsReportedNotSentOffTheMainThread)
{
    RecordingLogger logger;
    ZRGatewayAPIWebService service(logger);
    // sent and onMain start as true, the opposite of what is expected, so the checks below can
    // only pass on values the completion wrote.
    std::atomic<int> calls = 0;
    std::atomic<bool> sent = true;
    std::atomic<bool> onMain = true;

    service.sendFeedback(QStringLiteral("Great"), QStringLiteral("Velamax dash Mac v 1.0.0"), [&](bool result) {
        sent = result;
        onMain = Dispatch::isMainThread();
        // Counted last, so that once the main thread sees a count above 0 it also sees the two
        // values written before it.
        ++calls;
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() > 0; }, 5000));
    // Leaves time for a second, unwanted completion to arrive before the exact count is checked.
    QTest::qWait(50);
    EXPECT_EQ(calls.load(), 1);
    EXPECT_FALSE(sent);
    EXPECT_FALSE(onMain);
    EXPECT_TRUE(
        logger.contains(QStringLiteral("Feedback from Velamax dash Mac v 1.0.0 not sent: no service is available"),
                        QStringLiteral("ZRGatewayAPIWebService"), ZRLogLevel::error));
}

TEST(ZRGatewayAPIWebServiceTests, OfflineThereAreNoCoursesNoRecordsAndNoSaves)
{
    RecordingLogger logger;
    // Declared ahead of the service that is given it, so the queue is destroyed after the service.
    WorkerDispatchQueue completions{QStringLiteral("completions")};
    ZRGatewayAPIWebService service(logger, completions);
    // The completions append to the list on the queue's thread while the wait below reads its size
    // on the main thread, so both sides take this lock.
    std::mutex mutex;
    QStringList outcomes;
    const auto record = [&](const QString& outcome) {
        std::lock_guard lock(mutex);
        outcomes << outcome;
    };
    const auto saved = [&](bool success) { record(success ? QStringLiteral("saved") : QStringLiteral("not saved")); };
    const ZRResultsQuestion question{QStringLiteral("q1"), 10.0, {}, std::nullopt, std::nullopt, std::nullopt};

    service.requestResults(QStringLiteral("s1"), QStringLiteral("q1"),
                           [&](const std::optional<ZRResultsQuestion>& results) {
                               record(results ? QStringLiteral("record") : QStringLiteral("no record"));
                           });
    service.setMultipleChoiceCorrectAnswer(QStringLiteral("s1"), question, saved);
    service.setHotSpotCorrectAnswer(QStringLiteral("s1"), question, saved);
    service.setNumericCorrectAnswer(QStringLiteral("s1"), question, saved);
    service.setShortAnswerCorrectAnswer(QStringLiteral("s1"), question, saved);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard lock(mutex);
            return outcomes.size() == 5;
        },
        5000));
    // Compared as an ordered list: the results request first, then the four saves in the order
    // they were called. This relies on the queue running completions one at a time in the order it
    // got them. No lock is taken, because all five expected completions have run by now.
    EXPECT_EQ(outcomes,
              (QStringList{QStringLiteral("no record"), QStringLiteral("not saved"), QStringLiteral("not saved"),
                           QStringLiteral("not saved"), QStringLiteral("not saved")}));
    EXPECT_TRUE(service.courses().isEmpty());
    // Two messages stand for the rest, one from reading and one from saving.
    for (const QString& line :
         {QStringLiteral("Unable to request the question's results: the gateway service is not reachable"),
          QStringLiteral("Unable to save the hot-spot correct answer: the gateway service is not reachable")})
        EXPECT_TRUE(logger.contains(line, QStringLiteral("ZRGatewayAPIWebService"), ZRLogLevel::error))
            << line.toStdString();
}

TEST(ZRMobileResponsesWebServiceTests, OfflineNoSessionConnectsAndCreatingOneFails)
{
    RecordingLogger logger;
    WorkerDispatchQueue completions{QStringLiteral("completions")};
    ZRMobileResponsesWebService service(logger, completions);
    std::atomic<bool> done = false;
    std::optional<ZRVXSession> created;
    std::optional<ZRServiceError> failure;

    service.createSession([&](const std::optional<ZRVXSession>& session, const std::optional<ZRServiceError>& error) {
        created = session;
        failure = error;
        // Set last: created and failure are plain optionals written on the queue's thread, and the
        // main thread reads them only after it has seen this flag.
        done = true;
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 5000));
    EXPECT_FALSE(created);
    ASSERT_TRUE(failure);
    // The error carries its code as a plain int, so the enum value is cast for the comparison.
    EXPECT_EQ(failure->code, static_cast<int>(ZRServiceErrorCode::serviceUnreachable));
    EXPECT_EQ(failure->localizedDescription, QStringLiteral("The mobile-responses service is not reachable."));
    // A failed attempt must leave nothing behind: no current or recent session, no question and no
    // counted connection.
    EXPECT_FALSE(service.currentSession());
    EXPECT_FALSE(service.currentQuestion());
    EXPECT_FALSE(service.recentSession());
    EXPECT_EQ(service.connectionCount(), 0);
    EXPECT_TRUE(
        logger.contains(QStringLiteral("Unable to start a session: the mobile-responses service is not reachable"),
                        QStringLiteral("ZRMobileResponsesWebService"), ZRLogLevel::error));
}

TEST(ZRAccountServerWebServiceTests, OfflineNoAddressIsSigned)
{
    RecordingLogger logger;
    ZRAccountServerWebService service(logger);

    // There is no completion here: the answer is the return value, which is empty when the address
    // cannot be signed, and the reason is found in the log.
    EXPECT_FALSE(service.signedURL(QStringLiteral("https://instructor.halcyra.example/usersettings/profile")));
    EXPECT_TRUE(logger.contains(
        QStringLiteral("Unable to open the page: the account service is not reachable to sign its address"),
        QStringLiteral("ZRAccountServerWebService"), ZRLogLevel::error));
}

} // namespace
