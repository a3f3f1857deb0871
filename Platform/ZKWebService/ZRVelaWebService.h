#pragma once

#include "TeamRequest.h"
#include "ZRLogger.h"
#include "ZRParticipantLeaderResponse.h"
#include "ZRTeamLeaderResponse.h"

#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

class DispatchQueue;

// The client of the polling service's web session. There is no service to reach here: no
// session ever runs, every request is logged and reported as failed on the completion queue.
// The leader boards of simulated polling are kept here all the same. Callable from any thread.
class ZRVelaWebService
{
public:
    using Completion = std::function<void()>;
    using SendCompletion = std::function<void(bool sent)>;
    using CreateTeamsCompletion = std::function<void(bool success, int statusCode)>;
    using ParticipantResultsCompletion = std::function<void(bool success, std::optional<ZRParticipantLeaderResponse> response)>;
    using TeamResultsCompletion = std::function<void(bool success, std::optional<ZRTeamLeaderResponse> response)>;

    explicit ZRVelaWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRVelaWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue);
    ZRVelaWebService(const ZRVelaWebService&) = delete;
    ZRVelaWebService& operator=(const ZRVelaWebService&) = delete;

    static ZRVelaWebService& sharedInstance();

    bool sessionRunning() const { return false; }
    QString currentSessionId() const { return {}; }

    // Ends the running session; completion runs once it has ended (at once when none runs).
    void endSession(Completion completion);
    void sendChatMessage(const QString& text, SendCompletion completion);
    // A text shown on the participants' devices; completion may be empty.
    void sendParticipantMessage(const QString& text, SendCompletion completion = {});
    void createTeams(const QList<TeamRequest>& teams, CreateTeamsCompletion completion);
    void deleteTeams(SendCompletion completion);
    void requestParticipantResults(const QString& sessionId, ParticipantResultsCompletion completion);
    void requestTeamResults(const QString& sessionId, TeamResultsCompletion completion);

    // Leader boards of the live session as the service last sent them.
    std::optional<ZRParticipantLeaderResponse> participantLeaderResponse() const { return std::nullopt; }
    std::optional<ZRTeamLeaderResponse> teamLeaderResponse() const { return std::nullopt; }

    // Leader boards kept between slides (simulated polling writes them).
    std::optional<ZRParticipantLeaderResponse> participantLeaders() const;
    void setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders);
    std::optional<ZRTeamLeaderResponse> teamLeaders() const;
    void setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders);

private:
    void logUnreachable(const QString& request);

    ZRLoggerProtocol& m_logger;
    DispatchQueue& m_completionQueue;
    mutable std::mutex m_mutex;
    std::optional<ZRParticipantLeaderResponse> m_participantLeaders;
    std::optional<ZRTeamLeaderResponse> m_teamLeaders;
};
