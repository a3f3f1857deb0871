/*
 * Checks the polling service while its server cannot be reached. No session runs, and requests
 * report failure through their completions, while the leader boards of simulated polling still
 * keep what is put into them. The fixture gives each test a new service with its own recording
 * logger and worker queue. Completions run away from the test's thread, so the tests collect
 * results in atomics and wait for them.
 */
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>

namespace {

class ZRVelaWebServiceTest : public ::testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse. The service is given the logger
    // and the queue, so both have to be declared before it.
    RecordingLogger logger;
    WorkerDispatchQueue completions{QStringLiteral("completions")};
    ZRVelaWebService service{logger, completions};
};

TEST_F(ZRVelaWebServiceTest, RunsNoSession)
{
    EXPECT_FALSE(service.sessionRunning());
    EXPECT_TRUE(service.currentSessionId().isEmpty());
    EXPECT_FALSE(service.participantLeaderResponse().has_value());
    EXPECT_FALSE(service.teamLeaderResponse().has_value());

    // Ending must call back even when no session is running, or a caller waiting for the end would
    // never go on.
    std::atomic_bool ended = false;
    service.endSession([&] { ended = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 2000));
}

TEST_F(ZRVelaWebServiceTest, EveryRequestFailsOnceAndIsLogged)
{
    // Adds up six completions: two messages, creating and deleting teams, and two results
    // requests. A success adds 0, so the count would stay short of 6 and the wait would time out.
    std::atomic_int failures = 0;
    // Starts at -1, so the 0 expected below has to come from the completion.
    std::atomic_int statusCode = -1;
    service.sendChatMessage(QStringLiteral("hi"), [&](bool sent) { failures += sent ? 0 : 1; });
    service.sendParticipantMessage(QStringLiteral("Please Wait"), [&](bool sent) { failures += sent ? 0 : 1; });
    // The completion may be left out; this call adds nothing to the count.
    service.sendParticipantMessage(QStringLiteral("no completion"));
    service.createTeams({{QStringLiteral("Owls"), QStringLiteral("owl.png")}}, [&](bool success, int status) {
        statusCode = status;
        failures += success ? 0 : 1;
    });
    service.deleteTeams([&](bool success) { failures += success ? 0 : 1; });
    // An answer counts as failed only if success is false and no response comes with it, so a
    // false flag with data would leave the count short.
    service.requestParticipantResults(QString(),
                                      [&](bool success, auto response) { failures += (success || response) ? 0 : 1; });
    service.requestTeamResults(QString(),
                               [&](bool success, auto response) { failures += (success || response) ? 0 : 1; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return failures.load() == 6; }, 2000));
    EXPECT_EQ(statusCode.load(), 0);
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to create teams: the polling service is not reachable"),
                                QStringLiteral("ZRVelaWebService"), ZRLogLevel::error));
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to send the chat message: the polling service is not reachable"),
                                QStringLiteral("ZRVelaWebService"), ZRLogLevel::error));
}

TEST_F(ZRVelaWebServiceTest, AMessageToParticipantsWithoutASessionIsNoError)
{
    // Starts as true, so the false checked below has to come from the completion, which sets done
    // only after it.
    std::atomic_bool sent = true;
    std::atomic_bool done = false;
    service.sendParticipantMessage(QStringLiteral("Please Wait"), [&](bool success) {
        sent = success;
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 2000));
    EXPECT_FALSE(sent.load());
    // The caller is told false, yet a missing session is not treated as an error: no entry at
    // error level may appear, and the reason is logged as progress.
    for (const RecordingLogger::Entry& entry : logger.entries())
        EXPECT_NE(entry.level, ZRLogLevel::error) << entry.message.toStdString();
    EXPECT_TRUE(logger.contains(QStringLiteral("No polling session: the message to the participants is not sent"),
                                QStringLiteral("ZRVelaWebService"), ZRLogLevel::progress));
}

TEST_F(ZRVelaWebServiceTest, KeepsTheLeaderBoardsOfSimulatedPolling)
{
    ZRParticipantLeaderResponse participants;
    participants.participants.append({QStringLiteral("p1"), QStringLiteral("Ann"), {}, {}, 10, {}});
    // Nothing has to be waited for here: the board is kept at once, and the getter returns an
    // equal value.
    service.setParticipantLeaders(participants);
    EXPECT_EQ(service.participantLeaders(), participants);

    ZRTeamLeaderResponse teams;
    teams.teams.append({QStringLiteral("t1"), QStringLiteral("Owls"), {}, 10, {}});
    service.setTeamLeaders(teams);
    EXPECT_EQ(service.teamLeaders(), teams);

    // An empty value clears the board instead of being ignored, so the earlier participants must
    // not come back.
    service.setParticipantLeaders(std::nullopt);
    EXPECT_FALSE(service.participantLeaders().has_value());
}

} // namespace
