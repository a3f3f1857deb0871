#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <mutex>

class DispatchQueue;

// The client of the polling service's web session (stand-in). There is no service to reach
// here: no session ever runs, every request is logged at level 3 and reported as failed on the
// completion queue. The leader boards of simulated polling are kept here all the same.
// Callable from any thread.
class ZRVelaWebService final : public ZRVelaWebServiceProtocol
{
public:
    explicit ZRVelaWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRVelaWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue);
    ZRVelaWebService(const ZRVelaWebService&) = delete;
    ZRVelaWebService& operator=(const ZRVelaWebService&) = delete;

    static ZRVelaWebService& sharedInstance();

    bool sessionRunning() const override { return false; }
    QString currentSessionId() const override { return {}; }

    void endSession(Completion completion) override;
    void sendChatMessage(const QString& text, SendCompletion completion) override;
    void sendParticipantMessage(const QString& text, SendCompletion completion = {}) override;
    void createTeams(const QList<TeamRequest>& teams, CreateTeamsCompletion completion) override;
    void deleteTeams(SendCompletion completion) override;
    void requestParticipantResults(const QString& sessionId, ParticipantResultsCompletion completion) override;
    void requestTeamResults(const QString& sessionId, TeamResultsCompletion completion) override;

    std::optional<ZRParticipantLeaderResponse> participantLeaderResponse() const override { return std::nullopt; }
    std::optional<ZRTeamLeaderResponse> teamLeaderResponse() const override { return std::nullopt; }

    std::optional<ZRParticipantLeaderResponse> participantLeaders() const override;
    void setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders) override;
    std::optional<ZRTeamLeaderResponse> teamLeaders() const override;
    void setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders) override;

private:
    void logUnreachable(const QString& request);

    ZRLoggerProtocol& m_logger;
    DispatchQueue& m_completionQueue;
    mutable std::mutex m_mutex;
    std::optional<ZRParticipantLeaderResponse> m_participantLeaders;
    std::optional<ZRTeamLeaderResponse> m_teamLeaders;
};
