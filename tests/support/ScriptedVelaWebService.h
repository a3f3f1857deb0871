#pragma once

#include "Foundation/WorkerDispatchQueue.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>

// A web-session client that answers as the test scripts it and records what it was asked. A
// session "s1" runs until the test sets another identifier (none: no session). Completions run
// on a worker thread of its own, as a real client's do; the leader boards are kept as they are
// written. Callable from any thread.
class ScriptedVelaWebService final : public ZRVelaWebServiceProtocol
{
public:
    ~ScriptedVelaWebService() override;

    bool sessionRunning() const override;
    QString currentSessionId() const override;
    void endSession(Completion completion) override;
    void sendChatMessage(const QString& text, SendCompletion completion) override;
    void sendParticipantMessage(const QString& text, SendCompletion completion = {}) override;
    void createTeams(const QList<TeamRequest>& teams, CreateTeamsCompletion completion) override;
    void deleteTeams(SendCompletion completion) override;
    void requestParticipantResults(const QString& sessionId, ParticipantResultsCompletion completion) override;
    void requestTeamResults(const QString& sessionId, TeamResultsCompletion completion) override;
    std::optional<ZRParticipantLeaderResponse> participantLeaderResponse() const override;
    std::optional<ZRTeamLeaderResponse> teamLeaderResponse() const override;
    std::optional<ZRParticipantLeaderResponse> participantLeaders() const override;
    void setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders) override;
    std::optional<ZRTeamLeaderResponse> teamLeaders() const override;
    void setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders) override;

    // The script; each setting holds for the requests made after it.
    void setSessionId(const QString& sessionId);
    void setChatSendsSucceed(bool succeed);
    void setCreateTeamsAnswer(bool success, int statusCode);
    void setDeleteTeamsSucceed(bool succeed);
    // The boards the service sent during the session.
    void setParticipantLeaderResponse(const std::optional<ZRParticipantLeaderResponse>& response);
    void setTeamLeaderResponse(const std::optional<ZRTeamLeaderResponse>& response);
    // What a results request answers; none is a failed request.
    void setParticipantResults(const std::optional<ZRParticipantLeaderResponse>& response);
    void setTeamResults(const std::optional<ZRTeamLeaderResponse>& response);

    // The record.
    int endSessionCalls() const;
    QStringList chatMessages() const;
    int createTeamsCalls() const;
    QList<TeamRequest> lastCreatedTeams() const;
    // The last team creation was asked for on the main thread.
    bool teamsCreatedOnMainThread() const;
    // The session identifiers of the participant and of the team results requests, in order.
    QStringList participantResultsRequests() const;
    QStringList teamResultsRequests() const;
    // Completions that have run.
    int completedCalls() const;

private:
    void finish(std::function<void()> completion);

    mutable std::mutex m_mutex;
    QString m_sessionId = QStringLiteral("s1");
    bool m_chatSendsSucceed = true;
    bool m_createTeamsSuccess = true;
    int m_createTeamsStatus = 200;
    bool m_deleteTeamsSucceed = true;
    std::optional<ZRParticipantLeaderResponse> m_participantLeaderResponse;
    std::optional<ZRTeamLeaderResponse> m_teamLeaderResponse;
    std::optional<ZRParticipantLeaderResponse> m_participantResults;
    std::optional<ZRTeamLeaderResponse> m_teamResults;
    std::optional<ZRParticipantLeaderResponse> m_participantLeaders;
    std::optional<ZRTeamLeaderResponse> m_teamLeaders;
    int m_endSessionCalls = 0;
    QStringList m_chatMessages;
    int m_createTeamsCalls = 0;
    QList<TeamRequest> m_lastCreatedTeams;
    bool m_teamsCreatedOnMainThread = false;
    QStringList m_participantResultsRequests;
    QStringList m_teamResultsRequests;
    int m_completedCalls = 0;
    // Last: it ends before what its completions use.
    WorkerDispatchQueue m_queue{QStringLiteral("scripted web session")};
};
