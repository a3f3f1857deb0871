/*
 * Runs a recording polling session against simulated polling and a clock moved by hand, and checks
 * which hooks and notifications come, in what order and with which numbers. The engine works on
 * its own threads, so a test advances the clock or makes a call and then waits with waitFor,
 * closeAndWait or waitForAllResponses before it looks at the outcome. A poll opens only once
 * simulated polling is allowed; without it the session reports that the service is unreachable.
 * Question objects are shared with the engine, which is why several tests hold threadLock while
 * they read responses or results.
 */
#include "PollingTestFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRSessionTeamConst.h"

#include <QTest>

#include <atomic>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Live fetches of a poll that stays open this many seconds (all simulated answers are in by then).
constexpr int kOpenSeconds = ZRSimulatedPolling::kLatestAnswerSeconds + 1;

// The parameter is the kind of question, so the single test body below runs seven times, once for
// each kind listed at the instantiation.
class FullPollTest : public PollingTestFixture, public ::testing::WithParamInterface<TestQuestionKind>
{};

TEST_P(FullPollTest, RunsEndToEndWithTheHooksInOrderOnTheEnginesThreads)
{
    auto question = addQuestion(GetParam());
    // Live results depend on this setting: with afterPolling or hide no live chart update would be
    // recorded, and the exact list compared below would not match.
    question->setShowResults(ZRShowResultsType::duringPolling);
    session->setAllowSimulated(true);

    ASSERT_TRUE(open());
    EXPECT_TRUE(session->polling());
    EXPECT_EQ(session->currentlyPolledQuestion(), question);
    EXPECT_EQ(session->getPolledQuestions(), QList<ZRVelaPollingSession::QuestionPointer>{question});
    // Runs kOpenSeconds - 1 times; the separate call after the wait makes the last fetch. If the
    // latest answer came at second 8, kOpenSeconds would be 9: eight fetches here and the ninth
    // below.
    for (int second = 1; second < kOpenSeconds; ++second)
        advanceOneSecondWithLiveResults();
    // The clock has now reached the second of the latest answer, but answers are taken in on
    // another thread. Without this wait the last fetch could miss some, and its count would differ
    // from the final one.
    waitForAllResponses();
    // The last fetch comes after every answer is in.
    advanceOneSecondWithLiveResults();
    // Must be read while the poll is open, since the count falls back to 0 after the close, as
    // checked at the end.
    const int responses = session->responseCountForCurrentlyPolledQuestion();
    EXPECT_GT(responses, 0);
    closeAndWait();

    // The whole list is compared, so an extra, missing or swapped call fails the test. Each
    // notification follows the hooks of its step: opened comes after the success hook and the live
    // results question, closed comes after both closing hooks.
    QStringList expected = {QStringLiteral("openPollingSuccessHandler"), QStringLiteral("shouldStartLiveResults"),
                            kNotificationPollingOpened};
    for (int second = 0; second < kOpenSeconds; ++second)
        expected.append(QStringLiteral("updateLiveChartHandler"));
    expected += {QStringLiteral("closePollingWithResponsesHandler"), QStringLiteral("closePollingResultHandler"),
                 kNotificationPollingClosed};
    EXPECT_EQ(session->names(), expected);

    int previous = 0;
    for (const auto calls = session->calls(); const auto& call : calls) {
        EXPECT_FALSE(call.onMainThread) << call.name.toStdString();
        if (call.name == QStringLiteral("updateLiveChartHandler")) {
            // The detail carries the response count as text. Equal counts are allowed, because a
            // second may pass without a new answer.
            EXPECT_GE(call.detail.toInt(), previous) << "live results only grow";
            previous = call.detail.toInt();
        }
    }
    // previous now holds the count of the last live fetch, so this proves that the fetch saw every
    // answer that the final results contain.
    EXPECT_EQ(previous, responses);

    // The session's own methods are called below while this lock is held, so threadLock must be
    // one that the same thread can take again.
    std::lock_guard lock(session->threadLock());
    ASSERT_TRUE(question->results().has_value());
    EXPECT_EQ(question->results()->totalResponses(), responses);
    EXPECT_EQ(question->responses().size(), responses);
    // Choice questions need one row for each answer, including answers nobody picked. Other kinds
    // need at least one row, and for a hot spot nothing is claimed about rows.
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(question.get())) {
        EXPECT_EQ(question->results()->rowCount(), choice->answerCount());
    } else if (GetParam() != TestQuestionKind::hotSpot) {
        EXPECT_GT(question->results()->rowCount(), 0);
    }
    // After the close the question has moved from current to last polled, and no task may be left
    // that would block the next open.
    EXPECT_FALSE(session->polling());
    EXPECT_EQ(session->currentlyPolledQuestion(), nullptr);
    EXPECT_EQ(session->lastPolledQuestion(), question);
    EXPECT_EQ(session->responseCountForCurrentlyPolledQuestion(), 0);
    EXPECT_FALSE(session->isAnyTaskInProgress());
}

// The lambda turns the kind into the last part of the test name. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Kinds, FullPollTest,
                         ::testing::Values(TestQuestionKind::multipleChoice, TestQuestionKind::multipleSelect,
                                           TestQuestionKind::trueFalse, TestQuestionKind::shortAnswer,
                                           TestQuestionKind::wordCloud, TestQuestionKind::numericResponse,
                                           TestQuestionKind::hotSpot),
                         [](const auto& info) { return std::string(testQuestionKindName(info.param)); });

using ZRVelaPollingSessionTest = PollingTestFixture;

TEST_F(ZRVelaPollingSessionTest, FetchesNoLiveResultsWhenTheQuestionShowsThemAfterPolling)
{
    addQuestion(TestQuestionKind::multipleChoice)->setShowResults(ZRShowResultsType::afterPolling);
    session->setAllowSimulated(true);
    ASSERT_TRUE(open());
    clock.advance(3s);
    // A call that must not happen cannot be waited for, so the engine gets 50 ms to record a wrong
    // live fetch for the three seconds just passed. The final results must still arrive once.
    QTest::qWait(50);
    closeAndWait();
    EXPECT_EQ(session->count(QStringLiteral("updateLiveChartHandler")), 0);
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 1);
}

TEST_F(ZRVelaPollingSessionTest, PassesShowCorrectAnswersWhenTheQuestionShowsItsIndicators)
{
    // addQuestion returns a pointer to the general question type, so the cast is needed to reach
    // the indicator setting of choice questions.
    auto question = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(addQuestion(TestQuestionKind::multipleChoice));
    question->setShowsCorrectAnswerIndicators(true);
    session->setAllowSimulated(true);
    ASSERT_TRUE(open());
    closeAndWait();
    const auto calls = session->calls();
    // The iterator found here points into calls, so the list has to stay in a local variable until
    // the detail has been checked.
    const auto result = std::find_if(calls.begin(), calls.end(), [](const auto& call) {
        return call.name == QStringLiteral("closePollingResultHandler");
    });
    ASSERT_NE(result, calls.end());
    EXPECT_TRUE(result->detail.endsWith(QStringLiteral(" correct")));
}

TEST_F(ZRVelaPollingSessionTest, APolledQuestionIsKnownByTheIdentifierTheServiceGaveIt)
{
    auto made = addQuestion(TestQuestionKind::multipleChoice, QStringLiteral("made-here"));
    // With its identifier cleared, this question has only its guid to go by. Polling is expected
    // to fill in "made-here", while the other question keeps "service-7" although its guid is
    // "read-from-file".
    made->setQuestionId({});
    auto read = addQuestion(TestQuestionKind::shortAnswer, QStringLiteral("read-from-file"));
    read->setQuestionId(QStringLiteral("service-7"));
    session->setAllowSimulated(true);

    ASSERT_TRUE(open(QStringLiteral("made-here")));
    closeAndWait();
    ASSERT_TRUE(open(QStringLiteral("read-from-file")));
    closeAndWait();

    std::lock_guard lock(session->threadLock());
    EXPECT_EQ(made->questionId(), QStringLiteral("made-here"));
    EXPECT_EQ(read->questionId(), QStringLiteral("service-7"));
}

TEST_F(ZRVelaPollingSessionTest, OpeningWithoutServiceFailsClearlyAndPretendsNothing)
{
    addQuestion(TestQuestionKind::multipleChoice);
    // Simulated polling has not been allowed here. Besides the error, the refused open must leave
    // no trace: no hook or notification recorded, no task running, and no question listed as
    // polled.
    EXPECT_FALSE(open());
    // Stops the test when no error was stored, because the next lines read through the optional.
    ASSERT_TRUE(lastOpenError.has_value());
    EXPECT_EQ(lastOpenError->domain, kPollingServiceErrorDomain);
    EXPECT_EQ(lastOpenError->code, static_cast<int>(ZRServiceErrorCode::serviceUnreachable));
    EXPECT_TRUE(lastOpenError->localizedDescription.contains(QStringLiteral("not reachable")));
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to open polling: the polling service is not reachable"),
                                QStringLiteral("ZRVelaPollingSession"), ZRLogLevel::error));
    EXPECT_FALSE(session->polling());
    EXPECT_FALSE(session->isAnyTaskInProgress());
    EXPECT_TRUE(session->getPolledQuestions().isEmpty());
    EXPECT_TRUE(session->names().isEmpty());
    EXPECT_TRUE(session->getParticipants().isEmpty());
    EXPECT_EQ(session->getJoinInformation(), ZRJoinInformation());
}

TEST_F(ZRVelaPollingSessionTest, RefusesToOpenAnUnknownQuestionOrASecondPoll)
{
    addQuestion(TestQuestionKind::multipleChoice, QStringLiteral("q1"));
    addQuestion(TestQuestionKind::shortAnswer, QStringLiteral("q2"));
    session->setAllowSimulated(true);

    EXPECT_FALSE(open(QStringLiteral("missing")));
    EXPECT_EQ(lastOpenError->code, static_cast<int>(ZRServiceErrorCode::questionNotFound));
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to open polling: no question with identifier missing")));

    ASSERT_TRUE(open(QStringLiteral("q1")));
    // The refusal must not disturb the running poll: q1 stays the current question and can still
    // be closed normally.
    EXPECT_FALSE(open(QStringLiteral("q2")));
    EXPECT_EQ(lastOpenError->code, static_cast<int>(ZRServiceErrorCode::taskInProgress));
    EXPECT_EQ(session->currentlyPolledQuestion()->guid(), QStringLiteral("q1"));
    closeAndWait();

    // Nothing is open any more, so this call may only write a log line. The closed notification
    // stays at one, after a short wait in which a second one could have shown up.
    session->closePolling();
    QTest::qWait(50);
    EXPECT_EQ(session->count(kNotificationPollingClosed), 1);
    EXPECT_TRUE(
        logger.contains(QStringLiteral("Close polling ignored: no poll is open, or one is being opened or closed")));
}

TEST_F(ZRVelaPollingSessionTest, CountsDownEachSecondAndPausesAddsAndSubtracts)
{
    openWithCountdown(TestQuestionKind::multipleChoice, 30);
    // The starting value 30 is reported before the clock moves. Waiting for it keeps the first
    // tick apart from the start, and it is why the count below is 2 after one second.
    ASSERT_TRUE(waitFor([&] { return session->count(QStringLiteral("updatedCountdownTime")) == 1; }));
    EXPECT_TRUE(session->countdownTimerRunning());
    EXPECT_EQ(session->getCountdownTimeRemaining(), 30);

    clock.advance(1s);
    ASSERT_TRUE(waitFor([&] { return session->count(QStringLiteral("updateCountdownTimeHandler")) == 2; }));
    EXPECT_EQ(session->getCountdownTimeRemaining(), 29);

    session->playPauseCountdownTimer();
    EXPECT_FALSE(session->countdownTimerRunning());
    // Five seconds pass while paused: the remaining time stays 29 and no tick is recorded. The
    // time is not made up after resuming either, since the next tick reports 28.
    clock.advance(5s);
    QTest::qWait(50);
    EXPECT_EQ(session->getCountdownTimeRemaining(), 29);
    EXPECT_EQ(session->count(QStringLiteral("updateCountdownTimeHandler")), 2);

    session->playPauseCountdownTimer();
    // One step is ten seconds: 29 becomes 39 here, and the subtraction below brings it back to 29.
    // Each change is awaited so that the recorded order is fixed.
    session->addCountdownTime();
    ASSERT_TRUE(waitFor([&] { return session->count(QStringLiteral("updateCountdownTimeRemainingHandler")) == 1; }));
    EXPECT_EQ(session->getCountdownTimeRemaining(), 39);
    session->subtractCountdownTime();
    ASSERT_TRUE(waitFor([&] { return session->count(QStringLiteral("updateCountdownTimeRemainingHandler")) == 2; }));
    EXPECT_EQ(session->getCountdownTimeRemaining(), 29);
    clock.advance(1s);
    ASSERT_TRUE(waitFor([&] { return session->count(QStringLiteral("updateCountdownTimeHandler")) == 3; }));
    closeAndWait();

    QStringList countdown;
    for (const auto calls = session->calls(); const auto& call : calls) {
        // The first letter is left out because the search is case sensitive and has to match both
        // "startedCountdownTimer" and "countdownTimerStopped".
        if (call.name.contains(QStringLiteral("ountdown")))
            countdown.append(call.name + u' ' + call.detail);
        EXPECT_FALSE(call.onMainThread);
    }
    // Entries without a detail end in a space, because name and detail are always joined by one.
    // Each time change calls its handler first and then reports the new value; pausing and
    // resuming add no entry. The extra parentheses keep the commas in the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(
        countdown,
        (QStringList{QStringLiteral("startedCountdownTimer "), QStringLiteral("updateCountdownTimeHandler 30"),
                     QStringLiteral("updatedCountdownTime 30"), QStringLiteral("updateCountdownTimeHandler 29"),
                     QStringLiteral("updatedCountdownTime 29"), QStringLiteral("updateCountdownTimeRemainingHandler "),
                     QStringLiteral("updatedCountdownTime 39"), QStringLiteral("updateCountdownTimeRemainingHandler "),
                     QStringLiteral("updatedCountdownTime 29"), QStringLiteral("updateCountdownTimeHandler 28"),
                     QStringLiteral("updatedCountdownTime 28"), QStringLiteral("countdownTimerStopped ")}));
    // The timer was stopped by the close at 28 seconds, yet the remaining time must read 0 once no
    // countdown is active.
    EXPECT_EQ(session->getCountdownTimeRemaining(), 0);
    EXPECT_FALSE(session->countdownTimerRunning());
}

TEST_F(ZRVelaPollingSessionTest, ACountdownThatRunsOutClosesPollingWithTheFinalResults)
{
    openWithCountdown(TestQuestionKind::shortAnswer, 2);
    for (int second = 0; second < 2; ++second) {
        clock.advance(1s);
        // The start already counted as one handler call, so the first tick makes two and the
        // second makes three. Waiting after each second keeps the ticks from running together.
        ASSERT_TRUE(
            waitFor([&] { return session->count(QStringLiteral("updateCountdownTimeHandler")) == second + 2; }));
    }
    // Nobody calls closePolling before this point; reaching 0 has to start the close, which then
    // runs its hooks once, just as a close by hand does.
    ASSERT_TRUE(waitFor([&] { return session->count(kNotificationPollingClosed) == 1; }));
    EXPECT_FALSE(session->polling());
    EXPECT_FALSE(session->countdownTimerRunning());
    EXPECT_EQ(session->count(QStringLiteral("countdownTimerStopped")), 1);
    EXPECT_EQ(session->count(QStringLiteral("closePollingWithResponsesHandler")), 1);
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 1);

    // A close by hand after the countdown's close does nothing.
    session->closePolling();
    session->playPauseCountdownTimer();
    session->addCountdownTime();
    QTest::qWait(50);
    EXPECT_EQ(session->count(kNotificationPollingClosed), 1);
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 1);
    EXPECT_EQ(session->count(QStringLiteral("updateCountdownTimeRemainingHandler")), 0);
}

TEST_F(ZRVelaPollingSessionTest, TakingAwayTheLastSecondsEndsTheCountdownAndClosesPolling)
{
    openWithCountdown(TestQuestionKind::numericResponse, 5);
    // Takes ten seconds from five. The result stops at 0 rather than -5 and closes the poll,
    // without waiting for another tick.
    session->subtractCountdownTime();
    ASSERT_TRUE(waitFor([&] { return session->count(kNotificationPollingClosed) == 1; }));
    EXPECT_EQ(session->count(QStringLiteral("countdownTimerStopped")), 1);
    EXPECT_EQ(session->getCountdownTimeRemaining(), 0);
    clock.advance(10s);
    QTest::qWait(50);
    // The single call is the report of the starting value 5. Ten more seconds on the clock add
    // none, so the timer has really ended.
    EXPECT_EQ(session->count(QStringLiteral("updateCountdownTimeHandler")), 1);
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 1);
}

TEST_F(ZRVelaPollingSessionTest, WaitsForTheReviewBeforeTheNextPollOpens)
{
    session->setSendChartToParticipants(true);
    // The responder runs on the engine's thread; the reviewer may finish before it is stored.
    std::mutex reviewerMutex;
    std::thread reviewer;
    session->setReviewResponder([&](ZRVelaPollingSession::ReviewCompletion completion) {
        // Held until the new thread is stored in reviewer, so that joinReviewer, which takes the
        // same mutex, cannot read the variable halfway through the assignment.
        const std::lock_guard lock(reviewerMutex);
        // The completion is moved into the thread because it must outlive the responder, which
        // returns at once. The delay leaves time for the second poll to open too early if the
        // session did not wait.
        reviewer = std::thread([this, completion = std::move(completion)] {
            std::this_thread::sleep_for(100ms);
            session->record(QStringLiteral("reviewFinished"));
            completion();
        });
    });
    const auto joinReviewer = [&] {
        const std::lock_guard lock(reviewerMutex);
        reviewer.join();
    };
    addQuestion(TestQuestionKind::multipleChoice, QStringLiteral("q1"));
    addQuestion(TestQuestionKind::trueFalse, QStringLiteral("q2"));
    session->setAllowSimulated(true);
    ASSERT_TRUE(open(QStringLiteral("q1")));
    closeAndWait();
    ASSERT_TRUE(open(QStringLiteral("q2")));
    // An open that succeeded means the first responder has run, so there is a thread to join. It
    // must be joined before the next close: assigning a new thread over a joinable one ends the
    // program.
    joinReviewer();

    const auto names = session->names();
    EXPECT_LT(names.indexOf(kNotificationPollingClosed), names.indexOf(QStringLiteral("reviewHandler")));
    // indexOf finds the end of the first review and lastIndexOf the opening of q2, so this
    // compares the two events that have to stay in order.
    EXPECT_LT(names.indexOf(QStringLiteral("reviewFinished")),
              names.lastIndexOf(QStringLiteral("openPollingSuccessHandler")));
    closeAndWait();
    // Closing q2 starts a second review that uses this test's local variables. It has to finish
    // and be joined before they go out of scope.
    EXPECT_TRUE(waitFor([&] { return session->count(QStringLiteral("reviewFinished")) == 2; }));
    joinReviewer();
}

TEST_F(ZRVelaPollingSessionTest, ReadsParticipantsTeamsJoinInformationAndChatOfSimulatedPolling)
{
    std::atomic_int teamUpdates = 0;
    std::atomic_int chats = 0;
    auto teamsToken = center.addObserver(kNotificationTeamsDataUpdated, [&](const Notification&) { ++teamUpdates; });
    auto chatToken = center.addObserver(kNotificationChatMessageReceived, [&](const Notification& notification) {
        // Counts only notifications that really carry a chat message as their object.
        if (notification.object<ZRVelaChatMessage>())
            ++chats;
    });
    session->setAllowSimulated(true);
    const auto participants = session->getParticipants();
    EXPECT_EQ(participants.size(), 12);
    EXPECT_FALSE(session->getJoinInformation().joinCode.isEmpty());

    // Three labels make three teams, the first named "Team A". The update count is checked without
    // waiting, so the notification has to arrive before startTeams returns.
    simulated.startTeams(ZRSessionTeamConst::arrLetter().mid(0, 3));
    EXPECT_EQ(teamUpdates.load(), 1);
    const auto teams = session->getTeams();
    ASSERT_EQ(teams.size(), 3);
    EXPECT_EQ(teams.at(0).name, QStringLiteral("Team A"));
    qsizetype members = 0;
    for (const auto& team : teams)
        members += team.members.size();
    // The team sizes must add up to the number of participants, so that no one is left out or
    // counted twice.
    EXPECT_EQ(members, participants.size());
    for (const auto& participant : session->getParticipants())
        EXPECT_TRUE(participant.teamId.has_value());

    addQuestion(TestQuestionKind::wordCloud);
    ASSERT_TRUE(open());
    // Advances just far enough for the first chat message, which is why exactly one is expected.
    clock.advance(std::chrono::seconds(ZRSimulatedPolling::kChatMessageSeconds));
    ASSERT_TRUE(waitFor([&] { return chats.load() == 1; }));
    const auto messages = session->getChatMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(std::any_of(participants.begin(), participants.end(),
                            [&](const auto& participant) { return participant.id == messages.first().sender.id; }));
    EXPECT_FALSE(messages.first().text.isEmpty());
    closeAndWait();

    session->clearTeams();
    EXPECT_TRUE(session->getTeams().isEmpty());
    EXPECT_EQ(teamUpdates.load(), 2);

    // Turning simulated polling off has to empty everything it supplied, so that no simulated
    // participant or message stays visible.
    session->setAllowSimulated(false);
    EXPECT_TRUE(session->getParticipants().isEmpty());
    EXPECT_TRUE(session->getChatMessages().isEmpty());
    EXPECT_EQ(session->getJoinInformation(), ZRJoinInformation());
}

TEST_F(ZRVelaPollingSessionTest, ClearResultsAfterAClosePollsForgetsResponsesAndResults)
{
    std::atomic_int cleared = 0;
    auto token =
        center.addObserver(kNotificationMobileResponsesResponseCleared, [&](const Notification&) { ++cleared; });
    auto question = addQuestion(TestQuestionKind::multipleChoice);
    session->setAllowSimulated(true);
    ASSERT_TRUE(open());
    clock.advance(10s);
    waitForAllResponses();
    session->closePolling();
    // Called without waiting for the close. The clearing must take effect after the close has
    // stored its results, or the close would fill them in again; the one closing result call shows
    // that the close was not skipped.
    session->clearResults();
    ASSERT_TRUE(waitFor([&] { return cleared.load() == 1; }));
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 1);
    std::lock_guard lock(session->threadLock());
    EXPECT_FALSE(question->results().has_value());
    EXPECT_TRUE(question->responses().isEmpty());
}

TEST_F(ZRVelaPollingSessionTest, ScoresSimulatedPollsIntoTheLeaderBoards)
{
    session->setAllowSimulated(true);
    simulated.startTeams(ZRSessionTeamConst::arrAnimal().mid(0, 2));
    auto question = addQuestion(TestQuestionKind::trueFalse);
    ASSERT_TRUE(open());
    clock.advance(10s);
    waitForAllResponses();
    closeAndWait();

    int correct = 0;
    {
        std::lock_guard lock(session->threadLock());
        for (const auto& response : question->responses())
            correct += question->isCorrect(response) ? 1 : 0;
    }
    const auto leaders = webService.participantLeaders();
    ASSERT_TRUE(leaders.has_value());
    // All twelve participants are listed, whether or not they answered correctly.
    ASSERT_EQ(leaders->participants.size(), 12);
    double total = 0;
    for (qsizetype index = 0; index < leaders->participants.size(); ++index) {
        total += leaders->participants.at(index).score;
        // The first entry has no one before it to compare with. Equal scores may follow each
        // other.
        if (index > 0) {
            EXPECT_GE(leaders->participants.at(index - 1).score, leaders->participants.at(index).score);
        }
    }
    // Every correct answer earns the same points: seven correct answers at 2 points would have to
    // give a total of 14.
    EXPECT_EQ(total, correct * question->correctPoints());
    const auto teams = webService.teamLeaders();
    ASSERT_TRUE(teams.has_value());
    ASSERT_EQ(teams->teams.size(), 2);
    // Team scores are plain sums of their members' points, so both teams together reach the
    // participants' total.
    EXPECT_EQ(teams->teams.at(0).score + teams->teams.at(1).score, total);

    simulated.stop();
    EXPECT_FALSE(webService.participantLeaders().has_value());
    EXPECT_FALSE(webService.teamLeaders().has_value());
}

TEST_F(ZRVelaPollingSessionTest, InfoSlidePollingNeedsSimulatedPolling)
{
    std::atomic_int outcome = 0;
    std::optional<QString> guid;
    std::mutex guidMutex;
    auto completion = [&](bool success, const std::optional<QString>& slideGuid, const std::optional<QString>& imageUrl,
                          const std::optional<ZRServiceError>& error) {
        std::lock_guard lock(guidMutex);
        guid = slideGuid;
        EXPECT_FALSE(imageUrl.has_value());
        EXPECT_EQ(error.has_value(), !success);
        // 0 means no answer yet, 1 success and 2 failure. It is set last, so a waiting test that
        // sees a value also finds the guid stored.
        outcome = success ? 1 : 2;
    };
    session->openInfoSlidePolling(QRectF(0, 0, 800, 600), completion);
    ASSERT_TRUE(waitFor([&] { return outcome.load() != 0; }));
    EXPECT_EQ(outcome.load(), 2);
    EXPECT_TRUE(
        logger.contains(QStringLiteral("Unable to open info slide polling: the polling service is not reachable")));

    // Without this reset the next wait would end at once on the 2 left by the first call.
    outcome = 0;
    session->setAllowSimulated(true);
    session->openInfoSlidePolling(QRectF(0, 0, 800, 600), completion);
    ASSERT_TRUE(waitFor([&] { return outcome.load() != 0; }));
    EXPECT_EQ(outcome.load(), 1);
    {
        std::lock_guard lock(guidMutex);
        ASSERT_TRUE(guid.has_value());
        EXPECT_FALSE(guid->isEmpty());
    }

    std::atomic_bool closed = false;
    session->closeInfoSlidePolling([&](bool success) { closed = success; });
    // The completion may be left out, and the call must be harmless even though a close was
    // already requested just before.
    session->closeInfoSlidePolling();
    EXPECT_TRUE(waitFor([&] { return closed.load(); }));
}

TEST_F(ZRVelaPollingSessionTest, TheStoreCanBeUsedWhileHoldingThreadLock)
{
    // Kept for the whole test. Each store method below has to work while the calling thread
    // already owns the lock; a lock that cannot be taken twice would hang here.
    std::lock_guard lock(session->threadLock());
    auto first = addQuestion(TestQuestionKind::multipleChoice, QStringLiteral("a"));
    auto second = addQuestion(TestQuestionKind::shortAnswer, QStringLiteral("b"));
    EXPECT_EQ(session->question(QStringLiteral("a")), first);
    EXPECT_EQ(session->questions(), (QList<ZRVelaPollingSession::QuestionPointer>{first, second}));
    EXPECT_EQ(session->questionLookup().size(), 2);
    EXPECT_TRUE(session->getPolledQuestions().isEmpty());

    // Adding a guid that is already present drops the old question and puts the new one at the
    // end: a, b becomes b, new a.
    auto replacement = addQuestion(TestQuestionKind::numericResponse, QStringLiteral("a"));
    EXPECT_EQ(session->questions(), (QList<ZRVelaPollingSession::QuestionPointer>{second, replacement}));
    EXPECT_EQ(session->question(QStringLiteral("a")), replacement);
    // A null question is ignored and leaves the two stored ones as they are.
    session->addQuestion(nullptr);
    EXPECT_EQ(session->questions().size(), 2);

    session->clearQuestions();
    EXPECT_TRUE(session->questions().isEmpty());
    EXPECT_EQ(session->question(QStringLiteral("b")), nullptr);
}

TEST_F(ZRVelaPollingSessionTest, EveryMemberMayBeCalledFromSeveralThreadsAtOnce)
{
    session->setAllowSimulated(true);
    addQuestion(TestQuestionKind::multipleChoice);
    std::atomic_bool stop = false;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 4; ++caller) {
        // caller is captured by value because the loop changes it while the threads run;
        // everything else is shared by reference and has to live until the join.
        callers.emplace_back([&, caller] {
            int round = 0;
            while (!stop) {
                // Each thread cycles through five guids, so questions are both added and replaced:
                // thread 2 in round 7 uses "c2-2". None of them is "q1", which the main loop needs
                // to find again.
                auto question = makeTestQuestion(TestQuestionKind::shortAnswer,
                                                 QStringLiteral("c%1-%2").arg(caller).arg(round++ % 5));
                question->setHasCountdownTimer(true);
                session->addQuestion(question);
                (void)session->question(question->guid());
                (void)session->questions();
                (void)session->polling();
                (void)session->currentlyPolledQuestion();
                (void)session->responseCountForCurrentlyPolledQuestion();
                (void)session->getParticipants();
                (void)session->getPolledQuestions();
                (void)session->getCountdownTimeRemaining();
                session->playPauseCountdownTimer();
                session->addCountdownTime();
                {
                    // Held over both the lookup and the read, so the engine cannot change the
                    // responses in between.
                    std::lock_guard lock(session->threadLock());
                    if (auto current = session->currentlyPolledQuestion())
                        (void)current->responses().size();
                }
                // One thread keeps closing at random moments, so opens and closes overlap with
                // those of the main loop.
                if (caller == 0)
                    session->closePolling();
            }
        });
    }
    for (int poll = 0; poll < 5; ++poll) {
        auto question = session->question(QStringLiteral("q1"));
        question->setHasCountdownTimer(true);
        question->setCountdownTime(20);
        // The open may be refused if an earlier task is still running, so its result is not
        // checked. What has to hold is the balance of opens and closes at the end.
        session->openPolling(QStringLiteral("q1"), {});
        for (int second = 0; second < 3; ++second) {
            clock.advance(1s);
            QTest::qWait(5);
        }
        session->closePolling();
        waitFor([&] { return !session->polling() && !session->isAnyTaskInProgress(); });
    }
    // The threads must be stopped and joined on every path. An ASSERT between their start and the
    // join could return early, and destroying a joinable thread ends the program.
    stop = true;
    for (auto& caller : callers)
        caller.join();
    waitFor([&] { return !session->isAnyTaskInProgress(); });
    // An open that was accepted late may have left a poll running, so one more close brings the
    // session to rest before the counts are compared.
    session->closePolling();
    EXPECT_TRUE(waitFor([&] { return !session->polling() && !session->isAnyTaskInProgress(); }));
    // Each poll that opened was closed with results exactly as often, whichever thread asked for
    // the close.
    EXPECT_EQ(session->count(QStringLiteral("openPollingSuccessHandler")),
              session->count(QStringLiteral("closePollingResultHandler")));
}

TEST_F(ZRVelaPollingSessionTest, NothingIsCalledBackAfterShutdown)
{
    addQuestion(TestQuestionKind::multipleChoice);
    session->setAllowSimulated(true);
    ASSERT_TRUE(open());
    session->shutdown();
    std::atomic_bool called = false;
    // After shutdown the completion is not called at all, not even to report a failure, so a
    // caller must not wait for it.
    session->openPolling(QStringLiteral("q1"), [&](bool, auto) { called = true; });
    session->closePolling();
    clock.advance(10s);
    QTest::qWait(50);
    EXPECT_FALSE(called.load());
    EXPECT_EQ(session->count(QStringLiteral("closePollingResultHandler")), 0);
    // Shutting down during an open poll also drops the simulated answers that were still due.
    EXPECT_EQ(simulated.pendingResponseCount(), 0);
}

TEST_F(ZRVelaPollingSessionTest, LoadsOnce)
{
    session->load();
    session->load();
    int lines = 0;
    for (const auto entries = logger.entries(); const auto& entry : entries)
        lines += entry.source == QStringLiteral("ZRVelaPollingSession") ? 1 : 0;
    // The first load writes one line under the session's name; a second line would mean that the
    // loading ran again.
    EXPECT_EQ(lines, 1);
}

} // namespace

namespace {

TEST_F(ZRVelaPollingSessionTest, TheBaseHooksGiveTheBasesAnswers)
{
    // A plain session is used because the fixture's session records its hooks and can be told what
    // to answer. It shares the fixture's clock and simulated polling.
    ZRVelaPollingSession base(center, simulated, clock, logger);
    auto question = makeTestQuestion(TestQuestionKind::multipleChoice, QStringLiteral("b1"));
    const std::vector<std::pair<ZRShowResultsType, bool>> liveCases = {{ZRShowResultsType::duringPolling, true},
                                                                       {ZRShowResultsType::afterPolling, false},
                                                                       {ZRShowResultsType::hide, false}};
    for (const auto& [showResults, live] : liveCases) {
        question->setShowResults(showResults);
        EXPECT_EQ(base.shouldStartLiveResults(question), live);
    }
    // A missing question must give false rather than be read through.
    EXPECT_FALSE(base.shouldStartLiveResults(nullptr));
    EXPECT_FALSE(base.sendChartToParticipants());
    EXPECT_FALSE(base.shouldTransitionToReview(question));
    EXPECT_TRUE(base.schemeColors().isEmpty());
    bool reviewed = false;
    // The base handler runs the completion before it returns, hence no wait. A handler that never
    // ran it would hold back the next poll.
    base.reviewHandler(question, [&] { reviewed = true; });
    EXPECT_TRUE(reviewed);

    RecordingCountdownDelegate delegate(*session);
    base.setCountdownDelegate(&delegate);
    EXPECT_EQ(base.countdownDelegate(), &delegate);
    // The session holds a plain pointer to a local object, so it is cleared here before the poll
    // below runs without a delegate.
    base.setCountdownDelegate(nullptr);
    EXPECT_EQ(base.countdownDelegate(), nullptr);

    base.addQuestion(question);
    base.setAllowSimulated(true);
    std::atomic_int opened = 0;
    base.openPolling(QStringLiteral("b1"), [&](bool success, auto) { opened = success ? 1 : 2; });
    ASSERT_TRUE(waitFor([&] { return opened.load() != 0; }));
    EXPECT_EQ(opened.load(), 1);
    base.closePolling();
    ASSERT_TRUE(waitFor([&] { return !base.isAnyTaskInProgress() && !base.polling(); }));
    EXPECT_EQ(base.getPolledQuestions().size(), 1);
    EXPECT_EQ(base.lastPolledQuestion(), question);
    base.clearPolledQuestions();
    EXPECT_TRUE(base.getPolledQuestions().isEmpty());
    // A new session starts without the previous one's results.
    EXPECT_EQ(base.lastPolledQuestion(), nullptr);
}

} // namespace

TEST_F(ZRVelaPollingSessionTest, ASnapshotCopiesTheQuestionWithItsPollState)
{
    auto question = addQuestion(TestQuestionKind::multipleChoice);
    ZRResponse response;
    response.participantId = QStringLiteral("p1");
    response.answerIndexes = {2};
    question->addResponse(response);
    question->setResults(ZRResults({ZRResult(QStringLiteral("Blue"), 1, true)}, 1));

    const auto snapshot = session->questionSnapshot(question);
    ASSERT_NE(snapshot, nullptr);
    EXPECT_NE(snapshot, question);
    EXPECT_EQ(*snapshot, *question);
    // Results and responses are compared separately, so the test does not depend on whether the
    // question's own comparison includes them.
    EXPECT_EQ(snapshot->results(), question->results());
    EXPECT_EQ(snapshot->responses().keys(), question->responses().keys());

    // Clearing the original's results must not reach the copy. A null question gives a null
    // snapshot.
    question->setResults(std::nullopt);
    EXPECT_TRUE(snapshot->results().has_value()) << "the copy shares nothing";
    EXPECT_EQ(session->questionSnapshot(nullptr), nullptr);
}
