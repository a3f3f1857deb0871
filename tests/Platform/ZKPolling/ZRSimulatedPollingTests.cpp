/*
 * Checks the simulated audience: who joins, how answers arrive over time, and how teams are formed
 * and dissolved. Answers become due on a manual clock but are delivered in the background, so
 * tests move the clock and then wait for the pending count to reach zero. Sinks collect the
 * responses while observers collect notification names, each behind a mutex, and comparing the two
 * shows which responses were announced. A fixed seed makes the polls repeatable.
 */
#include "Foundation/WorkerDispatchQueue.h"
#include "TestQuestions.h"
#include "ZKPolling/ZRSimulatedMobileResponsesWebService.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRSessionTeamConst.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

using namespace std::chrono_literals;

namespace {

// Collects what a simulated poll delivers.
struct ResponseLog {
    // The returned sink refers to this log, so the log must outlive the answering it is passed to.
    ZRSimulatedPolling::ResponseSink sink(bool accept = true)
    {
        return [this, accept](const ZRResponse& response) {
            std::lock_guard lock(mutex);
            // Keeps only the first response per participant. A second one would not enlarge the
            // map, so comparing its size with the planned count also shows up repeated answers.
            responses.emplace(response.participantId, response);
            // The response is logged before it is accepted or refused, so a test can see that
            // refused ones did arrive.
            return accept;
        };
    }
    std::map<QString, ZRResponse> snapshot()
    {
        std::lock_guard lock(mutex);
        return responses;
    }
    std::mutex mutex;
    std::map<QString, ZRResponse> responses;
};

// A service with a session and three connections of its own.
class FixedConnections final : public ZRMobileResponsesWebServiceProtocol
{
public:
    std::optional<ZRVXSession> currentSession() const override
    {
        ZRVXSession session;
        session.sessionId = QStringLiteral("s1");
        return session;
    }
    std::optional<ZRVXQuestion> currentQuestion() const override { return std::nullopt; }
    std::optional<ZRVXSession> recentSession() const override { return std::nullopt; }
    // Differs from the 10 simulated participants online, so a test can tell which source the
    // client used.
    int connectionCount() const override { return 3; }
    // Completes within the call, with neither a session nor an error.
    void createSession(CreateSessionCompletion completion) override { completion(std::nullopt, std::nullopt); }
};

class ZRSimulatedPollingTest : public ::testing::Test
{
protected:
    // Observers are in place before a test body runs, so notifications posted by the first start
    // are counted.
    ZRSimulatedPollingTest()
    {
        const QStringList names{kNotificationMobileResponsesConnectionCountUpdated,
                                kNotificationMobileResponsesResponse, kNotificationTeamsDataUpdated};
        for (const QString& name : names) {
            tokens.push_back(center.addObserver(name, [this](const Notification& notification) {
                // Guards the list, as notifications may be posted on another thread while a test
                // counts them.
                std::lock_guard lock(mutex);
                posted.append(notification.name());
            }));
        }
    }
    int postedCount(const QString& name)
    {
        std::lock_guard lock(mutex);
        return static_cast<int>(posted.count(name));
    }
    void answerAll(ZRSimulatedPolling& engine)
    {
        // Moving to the latest answer time makes all planned answers due at once. Delivery still
        // takes real time, hence the wait.
        clock.advance(std::chrono::seconds(ZRSimulatedPolling::kLatestAnswerSeconds));
        EXPECT_TRUE(QTest::qWaitFor([&] { return engine.pendingResponseCount() == 0; }, 5000));
    }

    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web")};
    ZRVelaWebService webService{logger, webQueue};
    std::mutex mutex;
    QStringList posted;
    // Declared after the list and mutex its handlers use, so the observers are removed before
    // those are destroyed.
    std::vector<ObserverToken> tokens;
    // Comes last so that it is destroyed first, while the centre, service and clock it refers to
    // still exist.
    ZRSimulatedPolling simulated{center, webService, clock, 7};
};

TEST_F(ZRSimulatedPollingTest, ParticipantsJoinOnStartAndLeaveOnStop)
{
    EXPECT_TRUE(simulated.participants().isEmpty());
    simulated.start();
    // A second start must neither add participants nor announce the count again.
    simulated.start();
    EXPECT_TRUE(simulated.isRunning());
    EXPECT_EQ(postedCount(kNotificationMobileResponsesConnectionCountUpdated), 1);

    const auto participants = simulated.participants();
    ASSERT_EQ(participants.size(), 12);
    const auto count = [&](auto predicate) {
        return std::count_if(participants.begin(), participants.end(), predicate);
    };
    // Of the 12 participants 2 are offline and 3 have a clicker; 2 of those 3 have no email
    // address. Other tests here rely on these numbers.
    EXPECT_EQ(count([](const auto& p) { return p.online == false; }), 2);
    EXPECT_EQ(count([](const auto& p) { return p.clickerId.has_value(); }), 3);
    EXPECT_EQ(count([](const auto& p) { return p.email.isEmpty() && p.clickerId.has_value(); }), 2);
    EXPECT_EQ(count([](const auto& p) { return !p.displayName().isEmpty(); }), 12);
    EXPECT_FALSE(simulated.joinInformation().joinCode.isEmpty());

    simulated.stop();
    EXPECT_FALSE(simulated.isRunning());
    EXPECT_TRUE(simulated.participants().isEmpty());
    EXPECT_EQ(simulated.joinInformation(), ZRJoinInformation());
    EXPECT_EQ(postedCount(kNotificationMobileResponsesConnectionCountUpdated), 2);
    // Stopping when already stopped posts nothing, so the count stays at one for the start and one
    // for the stop.
    simulated.stop();
    EXPECT_EQ(postedCount(kNotificationMobileResponsesConnectionCountUpdated), 2);
}

TEST_F(ZRSimulatedPollingTest, TheSessionClientCountsTheOnlineParticipantsAsConnectedWhileSimulating)
{
    FixedConnections service;
    ZRSimulatedMobileResponsesWebService client(service, simulated);
    // Before the simulation starts, the client passes on the wrapped service's own 3.
    EXPECT_EQ(client.connectionCount(), 3);

    simulated.start();
    EXPECT_EQ(simulated.connectedCount(), 10);
    // 12 participants less 2 offline gives 10, which replaces the service's 3 and is not added to
    // it. The session still comes from the service.
    EXPECT_EQ(client.connectionCount(), 10);
    EXPECT_EQ(client.currentSession(), service.currentSession());

    simulated.stop();
    EXPECT_EQ(simulated.connectedCount(), 0);
    EXPECT_EQ(client.connectionCount(), 3);
}

TEST_F(ZRSimulatedPollingTest, AnswersOverTheFollowingSecondsAndStopsWhenTold)
{
    simulated.start();
    ResponseLog log;
    simulated.beginAnswering(makeTestQuestion(TestQuestionKind::multipleChoice, QStringLiteral("q")), log.sink());
    // Read before the clock moves, while all answers are still pending. Not everyone online has to
    // answer, so 10 is only the upper limit.
    const int planned = simulated.pendingResponseCount();
    EXPECT_GT(planned, 0);
    EXPECT_LE(planned, 10);
    // Real time passes here but the manual clock stands still, so an answer arriving now would not
    // be following the clock.
    QTest::qWait(20);
    EXPECT_TRUE(log.snapshot().empty());

    answerAll(simulated);
    EXPECT_EQ(static_cast<int>(log.snapshot().size()), planned);
    // Each accepted response is announced exactly once.
    EXPECT_EQ(postedCount(kNotificationMobileResponsesResponse), planned);
    for (const auto& [participant, response] : log.snapshot()) {
        EXPECT_NE(participant, QStringLiteral("sim-09")) << "offline participants do not answer";
        EXPECT_NE(participant, QStringLiteral("sim-10"));
        EXPECT_FALSE(response.answerIndexes.isEmpty());
    }

    ResponseLog later;
    simulated.beginAnswering(makeTestQuestion(TestQuestionKind::multipleChoice, QStringLiteral("q")), later.sink());
    // Drops the planned answers at once; moving the clock 10 s afterwards shows that none of them
    // was merely delayed.
    simulated.endAnswering();
    EXPECT_EQ(simulated.pendingResponseCount(), 0);
    clock.advance(10s);
    QTest::qWait(20);
    EXPECT_TRUE(later.snapshot().empty());
}

TEST_F(ZRSimulatedPollingTest, ClickerUsersAnswerOnlyMultipleChoice)
{
    simulated.start();
    ResponseLog log;
    simulated.beginAnswering(makeTestQuestion(TestQuestionKind::shortAnswer, QStringLiteral("q")), log.sink());
    answerAll(simulated);
    // Without this check the two below would also pass if nobody had answered.
    EXPECT_FALSE(log.snapshot().empty());
    EXPECT_EQ(log.snapshot().count(QStringLiteral("sim-11")), 0u);
    EXPECT_EQ(log.snapshot().count(QStringLiteral("sim-12")), 0u);
}

TEST_F(ZRSimulatedPollingTest, EqualSeedsGiveEqualPollsAndEachPollDiffers)
{
    // Has the same seed and clock as the fixture's engine but its own random state, so equal
    // results must come from the seed.
    ZRSimulatedPolling twin(center, webService, clock, 7);
    simulated.start();
    twin.start();
    std::vector<std::map<QString, ZRResponse>> first, second;
    for (int poll = 0; poll < 2; ++poll) {
        ResponseLog mine, theirs;
        simulated.beginAnswering(makeTestQuestion(TestQuestionKind::numericResponse, QStringLiteral("q")), mine.sink());
        twin.beginAnswering(makeTestQuestion(TestQuestionKind::numericResponse, QStringLiteral("q")), theirs.sink());
        // This also makes the twin's answers due, as both share the clock; the second call moves
        // it further and waits for the twin.
        answerAll(simulated);
        answerAll(twin);
        first.push_back(mine.snapshot());
        second.push_back(theirs.snapshot());
    }
    EXPECT_EQ(first, second);
    // The question is the same both times, so a difference shows that the random sequence runs on
    // between polls and does not restart.
    EXPECT_NE(first.at(0), first.at(1));
}

TEST_F(ZRSimulatedPollingTest, RefusedResponsesAreNotAnnounced)
{
    simulated.start();
    ResponseLog log;
    // The sink logs each response but returns false, which must keep the notification from being
    // posted.
    simulated.beginAnswering(makeTestQuestion(TestQuestionKind::wordCloud, QStringLiteral("q")), log.sink(false));
    answerAll(simulated);
    EXPECT_FALSE(log.snapshot().empty());
    EXPECT_EQ(postedCount(kNotificationMobileResponsesResponse), 0);
}

TEST_F(ZRSimulatedPollingTest, TeamsShareTheParticipantsEvenlyAndEnd)
{
    simulated.start();
    // 12 participants in 5 teams make two teams of 3 and three of 2, so sizes differ by one at
    // most.
    simulated.startTeams(ZRSessionTeamConst::arrAnimal().mid(0, 5));
    EXPECT_EQ(postedCount(kNotificationTeamsDataUpdated), 1);
    const auto teams = simulated.teams();
    ASSERT_EQ(teams.size(), 5);
    QStringList everyone;
    for (const auto& team : teams) {
        EXPECT_GE(team.members.size(), 2);
        EXPECT_LE(team.members.size(), 3);
        EXPECT_TRUE(team.imageUrl.startsWith(QStringLiteral("animal-")));
        everyone += team.members;
    }
    everyone.sort();
    EXPECT_EQ(everyone.size(), 12);
    // No duplicates among 12 names means that nobody sits in two teams and nobody is left out.
    EXPECT_EQ(everyone.removeDuplicates(), 0);
    for (const auto& participant : simulated.participants()) {
        const auto team =
            std::find_if(teams.begin(), teams.end(), [&](const auto& t) { return t.id == participant.teamId; });
        // Stops the test here, because the next line dereferences the iterator. Together they
        // check that a participant's team id and the team's member list agree.
        ASSERT_NE(team, teams.end());
        EXPECT_TRUE(team->members.contains(participant.id));
    }

    simulated.endTeams();
    // Ending the teams is announced as well. The participants stay, but without a team.
    EXPECT_EQ(postedCount(kNotificationTeamsDataUpdated), 2);
    EXPECT_TRUE(simulated.teams().isEmpty());
    for (const auto& participant : simulated.participants())
        EXPECT_FALSE(participant.teamId.has_value());
}

} // namespace
