/*
 * Drives a recording polling session through whole polls for the tests that derive from it, using
 * simulated participants and a hand-moved clock. Opened and closed notifications go into the same
 * call list as the hooks, so a test can check their order against each other. Each helper starts
 * an action or moves the clock, then waits for the effect to show up in a count or a flag. Counts
 * are read before the action, because the effect may arrive before the call returns.
 */
#include "PollingTestFixture.h"

#include "ZKPolling/ZKPollingNotifications.h"

#include <QTest>

#include <atomic>

PollingTestFixture::PollingTestFixture()
    : session(std::make_unique<RecordingPollingSession>(center, simulated, clock, logger))
{
    // The handlers reach the session through this, so their tokens must be reset before the
    // session goes.
    openedToken = center.addObserver(kNotificationPollingOpened,
                                     [this](const Notification&) { session->record(kNotificationPollingOpened); });
    closedToken = center.addObserver(kNotificationPollingClosed,
                                     [this](const Notification&) { session->record(kNotificationPollingClosed); });
}

PollingTestFixture::~PollingTestFixture()
{
    // Observers go first so that no late notification reaches a dead session. The session goes
    // next, while the clock, centre and delegate it refers to still exist.
    openedToken.reset();
    closedToken.reset();
    session.reset();
}

ZRVelaPollingSession::QuestionPointer PollingTestFixture::addQuestion(TestQuestionKind kind, const QString& guid)
{
    auto question = makeTestQuestion(kind, guid);
    session->addQuestion(question);
    return question;
}

bool PollingTestFixture::open(const QString& guid)
{
    // Shared ownership lets a completion that arrives after a timed-out wait write to live memory.
    // 0 means pending, 1 success and 2 failure; the error is stored before the flag, so a non-zero
    // flag means the error is ready.
    auto done = std::make_shared<std::atomic_int>(0);
    auto error = std::make_shared<std::optional<ZRServiceError>>();
    session->openPolling(guid, [done, error](bool success, const std::optional<ZRServiceError>& openError) {
        *error = openError;
        *done = success ? 1 : 2;
    });
    EXPECT_TRUE(waitFor([&] { return done->load() != 0; }));
    lastOpenError = *error;
    return done->load() == 1;
}

void PollingTestFixture::closeAndWait()
{
    const int closedBefore = session->count(kNotificationPollingClosed);
    session->closePolling();
    EXPECT_TRUE(waitFor([&] { return session->count(kNotificationPollingClosed) == closedBefore + 1; }));
}

void PollingTestFixture::openWithCountdown(TestQuestionKind kind, int seconds)
{
    // Set before opening, so that a start call made while polling opens is recorded too.
    session->setCountdownDelegate(&countdownDelegate);
    auto question = addQuestion(kind);
    question->setHasCountdownTimer(true);
    question->setCountdownTime(seconds);
    session->setAllowSimulated(true);
    ASSERT_TRUE(open());
}

void PollingTestFixture::advanceOneSecondWithLiveResults()
{
    const int before = session->count(QStringLiteral("updateLiveChartHandler"));
    clock.advance(std::chrono::seconds(1));
    EXPECT_TRUE(waitFor([&] { return session->count(QStringLiteral("updateLiveChartHandler")) == before + 1; }));
}

void PollingTestFixture::waitForAllResponses()
{
    EXPECT_TRUE(waitFor([&] { return simulated.pendingResponseCount() == 0; }));
}

bool PollingTestFixture::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    // Keeps the event loop turning while it waits, so work queued to the main thread can still
    // run.
    return QTest::qWaitFor(condition, milliseconds);
}
