#pragma once

#include "ZKWebService/TeamRequest.h"
#include "ZKWebService/ZRParticipantLeaderResponse.h"
#include "ZKWebService/ZRTeamLeaderResponse.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The polling service's web session: whether one runs, its chat, participant messages, teams
// and leader boards. Completions run once, on any thread.
class ZRVelaWebServiceProtocol
{
public:
    using Completion = std::function<void()>;
    using SendCompletion = std::function<void(bool sent)>;
    using CreateTeamsCompletion = std::function<void(bool success, int statusCode)>;
    using ParticipantResultsCompletion =
        std::function<void(bool success, std::optional<ZRParticipantLeaderResponse> response)>;
    using TeamResultsCompletion = std::function<void(bool success, std::optional<ZRTeamLeaderResponse> response)>;

    virtual ~ZRVelaWebServiceProtocol() = default;

    // A session at the service runs (a simulated session is not one).
    virtual bool sessionRunning() const = 0;
    virtual QString currentSessionId() const = 0;

    // Ends the running session; completion runs once it has ended (at once when none runs).
    virtual void endSession(Completion completion) = 0;
    virtual void sendChatMessage(const QString& text, SendCompletion completion) = 0;
    // A text shown on the participants' devices; completion may be empty.
    virtual void sendParticipantMessage(const QString& text, SendCompletion completion = {}) = 0;
    virtual void createTeams(const QList<TeamRequest>& teams, CreateTeamsCompletion completion) = 0;
    virtual void deleteTeams(SendCompletion completion) = 0;
    virtual void requestParticipantResults(const QString& sessionId, ParticipantResultsCompletion completion) = 0;
    virtual void requestTeamResults(const QString& sessionId, TeamResultsCompletion completion) = 0;

    // Leader boards of the live session as the service last sent them.
    virtual std::optional<ZRParticipantLeaderResponse> participantLeaderResponse() const = 0;
    virtual std::optional<ZRTeamLeaderResponse> teamLeaderResponse() const = 0;

    // Leader boards kept between slides: simulated polling writes them, and so does the strip
    // once their pictures are stored.
    virtual std::optional<ZRParticipantLeaderResponse> participantLeaders() const = 0;
    virtual void setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders) = 0;
    virtual std::optional<ZRTeamLeaderResponse> teamLeaders() const = 0;
    virtual void setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders) = 0;
};
