/*
 * Answers web-session requests from scripted values and keeps a record of them, with one mutex
 * guarding both. Where an answer is scripted, the request copies it while holding the lock, then
 * hands a job to finish(), which queues it on m_queue so that the completion runs on the worker
 * thread after the lock is released. An answer is therefore fixed when the request is made, and a
 * later setter affects only later requests. Setters and getters take the same lock, so a test may
 * call them while completions are still running.
 */
#include "support/ScriptedVelaWebService.h"

#include "Foundation/Dispatch.h"

ScriptedVelaWebService::~ScriptedVelaWebService() = default;

bool ScriptedVelaWebService::sessionRunning() const
{
    const std::lock_guard lock(m_mutex);
    // An empty identifier stands for no session, so a test stops the session by passing an empty
    // string to setSessionId().
    return !m_sessionId.isEmpty();
}

QString ScriptedVelaWebService::currentSessionId() const
{
    const std::lock_guard lock(m_mutex);
    return m_sessionId;
}

void ScriptedVelaWebService::endSession(Completion completion)
{
    {
        const std::lock_guard lock(m_mutex);
        // Only the call is counted. m_sessionId stays as it was, so sessionRunning() does not
        // change until the test sets another identifier.
        ++m_endSessionCalls;
    }
    // Passed on unwrapped, so finish() can see an empty completion, skip it and still count the
    // call.
    finish(std::move(completion));
}

void ScriptedVelaWebService::sendChatMessage(const QString& text, SendCompletion completion)
{
    bool succeed = false;
    {
        const std::lock_guard lock(m_mutex);
        // Recorded whatever the scripted answer is, so chatMessages() also holds messages whose
        // send is reported as failed.
        m_chatMessages.append(text);
        succeed = m_chatSendsSucceed;
    }
    // The wrapping lambda is never empty itself, so the check in finish() says nothing about the
    // completion inside it; callers must pass one that can be called.
    finish([completion = std::move(completion), succeed] { completion(succeed); });
}

void ScriptedVelaWebService::sendParticipantMessage(const QString&, SendCompletion completion)
{
    // The completion may be left out. Then nothing is queued and completedCalls() does not rise;
    // otherwise the answer is success, whatever setChatSendsSucceed() chose.
    if (completion)
        finish([completion = std::move(completion)] { completion(true); });
}

void ScriptedVelaWebService::createTeams(const QList<TeamRequest>& teams, CreateTeamsCompletion completion)
{
    bool success = false;
    int status = 0;
    {
        const std::lock_guard lock(m_mutex);
        ++m_createTeamsCalls;
        m_lastCreatedTeams = teams;
        // Must be read here, on the caller's thread; inside the queued job it would describe the
        // worker thread.
        m_teamsCreatedOnMainThread = Dispatch::isMainThread();
        success = m_createTeamsSuccess;
        status = m_createTeamsStatus;
    }
    // Unscripted, this answers (true, 200); after setCreateTeamsAnswer(false, 500) the next
    // request answers (false, 500).
    finish([completion = std::move(completion), success, status] { completion(success, status); });
}

void ScriptedVelaWebService::deleteTeams(SendCompletion completion)
{
    bool succeed = false;
    {
        const std::lock_guard lock(m_mutex);
        succeed = m_deleteTeamsSucceed;
    }
    finish([completion = std::move(completion), succeed] { completion(succeed); });
}

void ScriptedVelaWebService::requestParticipantResults(const QString& sessionId,
                                                       ParticipantResultsCompletion completion)
{
    std::optional<ZRParticipantLeaderResponse> response;
    {
        const std::lock_guard lock(m_mutex);
        // The identifier is recorded as given and is not compared with the current session's.
        m_participantResultsRequests.append(sessionId);
        response = m_participantResults;
    }
    // The flag is derived from the board, so the two cannot disagree: no board gives (false,
    // none), a set board gives (true, board).
    finish([completion = std::move(completion), response] { completion(response.has_value(), response); });
}

void ScriptedVelaWebService::requestTeamResults(const QString& sessionId, TeamResultsCompletion completion)
{
    std::optional<ZRTeamLeaderResponse> response;
    {
        const std::lock_guard lock(m_mutex);
        m_teamResultsRequests.append(sessionId);
        response = m_teamResults;
    }
    finish([completion = std::move(completion), response] { completion(response.has_value(), response); });
}

// This board, participantLeaders() and the answer to requestParticipantResults() are three
// separate values; setting one leaves the others alone.
std::optional<ZRParticipantLeaderResponse> ScriptedVelaWebService::participantLeaderResponse() const
{
    const std::lock_guard lock(m_mutex);
    return m_participantLeaderResponse;
}

std::optional<ZRTeamLeaderResponse> ScriptedVelaWebService::teamLeaderResponse() const
{
    const std::lock_guard lock(m_mutex);
    return m_teamLeaderResponse;
}

std::optional<ZRParticipantLeaderResponse> ScriptedVelaWebService::participantLeaders() const
{
    const std::lock_guard lock(m_mutex);
    return m_participantLeaders;
}

void ScriptedVelaWebService::setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders)
{
    const std::lock_guard lock(m_mutex);
    m_participantLeaders = std::move(leaders);
}

std::optional<ZRTeamLeaderResponse> ScriptedVelaWebService::teamLeaders() const
{
    const std::lock_guard lock(m_mutex);
    return m_teamLeaders;
}

void ScriptedVelaWebService::setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders)
{
    const std::lock_guard lock(m_mutex);
    m_teamLeaders = std::move(leaders);
}

void ScriptedVelaWebService::setSessionId(const QString& sessionId)
{
    const std::lock_guard lock(m_mutex);
    m_sessionId = sessionId;
}

void ScriptedVelaWebService::setChatSendsSucceed(bool succeed)
{
    const std::lock_guard lock(m_mutex);
    m_chatSendsSucceed = succeed;
}

void ScriptedVelaWebService::setCreateTeamsAnswer(bool success, int statusCode)
{
    const std::lock_guard lock(m_mutex);
    // Both values change under one lock, so a request cannot pair the new flag with the old
    // status.
    m_createTeamsSuccess = success;
    m_createTeamsStatus = statusCode;
}

void ScriptedVelaWebService::setDeleteTeamsSucceed(bool succeed)
{
    const std::lock_guard lock(m_mutex);
    m_deleteTeamsSucceed = succeed;
}

void ScriptedVelaWebService::setParticipantLeaderResponse(const std::optional<ZRParticipantLeaderResponse>& response)
{
    const std::lock_guard lock(m_mutex);
    m_participantLeaderResponse = response;
}

void ScriptedVelaWebService::setTeamLeaderResponse(const std::optional<ZRTeamLeaderResponse>& response)
{
    const std::lock_guard lock(m_mutex);
    m_teamLeaderResponse = response;
}

void ScriptedVelaWebService::setParticipantResults(const std::optional<ZRParticipantLeaderResponse>& response)
{
    const std::lock_guard lock(m_mutex);
    m_participantResults = response;
}

void ScriptedVelaWebService::setTeamResults(const std::optional<ZRTeamLeaderResponse>& response)
{
    const std::lock_guard lock(m_mutex);
    m_teamResults = response;
}

int ScriptedVelaWebService::endSessionCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_endSessionCalls;
}

QStringList ScriptedVelaWebService::chatMessages() const
{
    const std::lock_guard lock(m_mutex);
    return m_chatMessages;
}

int ScriptedVelaWebService::createTeamsCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_createTeamsCalls;
}

QList<TeamRequest> ScriptedVelaWebService::lastCreatedTeams() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastCreatedTeams;
}

bool ScriptedVelaWebService::teamsCreatedOnMainThread() const
{
    const std::lock_guard lock(m_mutex);
    return m_teamsCreatedOnMainThread;
}

QStringList ScriptedVelaWebService::participantResultsRequests() const
{
    const std::lock_guard lock(m_mutex);
    return m_participantResultsRequests;
}

QStringList ScriptedVelaWebService::teamResultsRequests() const
{
    const std::lock_guard lock(m_mutex);
    return m_teamResultsRequests;
}

int ScriptedVelaWebService::completedCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_completedCalls;
}

void ScriptedVelaWebService::finish(std::function<void()> completion)
{
    m_queue.async([this, completion = std::move(completion)] {
        // Runs without the lock, because a completion may call back into this object and a
        // std::mutex must not be locked twice by one thread.
        if (completion)
            completion();
        const std::lock_guard lock(m_mutex);
        // Counted after the completion returns, so a test that waits for completedCalls() to rise
        // finds the completion's work done.
        ++m_completedCalls;
    });
}
