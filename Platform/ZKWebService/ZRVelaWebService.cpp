/*
 * Answers polling requests without contacting a service: each one writes a log entry and, if the
 * caller gave a completion, queues it on the completion queue instead of calling it directly. The
 * stored leader boards are independent of those requests. Their getters and setters share one
 * mutex, while teamLeaderResponse and participantLeaderResponse stay empty whatever is stored.
 */
#include "ZKWebService/ZRVelaWebService.h"

#include "Foundation/Dispatch.h"

#include <utility>

namespace {

const QString kSource = QStringLiteral("ZRVelaWebService");

} // namespace

ZRVelaWebService::ZRVelaWebService(ZRLoggerProtocol& logger)
    : ZRVelaWebService(logger, Dispatch::global())
{
}

// Both arguments are kept as references, so the logger and the queue must outlive the service.
ZRVelaWebService::ZRVelaWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue)
    : m_logger(logger)
    , m_completionQueue(completionQueue)
{
}

ZRVelaWebService& ZRVelaWebService::sharedInstance()
{
    // Created on first use, with the shared logger and the global queue.
    static ZRVelaWebService service;
    return service;
}

// The request is a verb phrase that completes the sentence: "create teams" logs "Unable to create
// teams: ...".
void ZRVelaWebService::logUnreachable(const QString& request)
{
    m_logger.log(QStringLiteral("Unable to %1: the polling service is not reachable").arg(request), kSource,
                 ZRLogLevel::error);
}

void ZRVelaWebService::endSession(Completion completion)
{
    m_logger.log(QStringLiteral("No polling session to end"), kSource, ZRLogLevel::progress);
    // An empty std::function throws when called, so it is checked before being queued.
    if (completion)
        m_completionQueue.async(std::move(completion));
}

void ZRVelaWebService::sendChatMessage(const QString&, SendCompletion completion)
{
    logUnreachable(QStringLiteral("send the chat message"));
    // The completion is moved into the closure, which holds nothing of the service; the queued
    // call therefore does not depend on the service still existing.
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false); });
}

// Logged as progress rather than error, yet the completion still receives false because no message
// went out.
void ZRVelaWebService::sendParticipantMessage(const QString&, SendCompletion completion)
{
    // Without a session at the service there is nobody to send to: nothing failed.
    m_logger.log(QStringLiteral("No polling session: the message to the participants is not sent"), kSource,
                 ZRLogLevel::progress);
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false); });
}

void ZRVelaWebService::createTeams(const QList<TeamRequest>&, CreateTeamsCompletion completion)
{
    logUnreachable(QStringLiteral("create teams"));
    // Failure is reported with status code 0, and the list of teams is not looked at.
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false, 0); });
}

void ZRVelaWebService::deleteTeams(SendCompletion completion)
{
    logUnreachable(QStringLiteral("delete teams"));
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false); });
}

void ZRVelaWebService::requestParticipantResults(const QString&, ParticipantResultsCompletion completion)
{
    logUnreachable(QStringLiteral("request participant results"));
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false, std::nullopt); });
}

void ZRVelaWebService::requestTeamResults(const QString&, TeamResultsCompletion completion)
{
    logUnreachable(QStringLiteral("request team results"));
    if (completion)
        m_completionQueue.async([completion = std::move(completion)] { completion(false, std::nullopt); });
}

// The copy is made while the lock is held, so the caller gets its own board that later setter
// calls do not change.
std::optional<ZRParticipantLeaderResponse> ZRVelaWebService::participantLeaders() const
{
    std::lock_guard lock(m_mutex);
    return m_participantLeaders;
}

// Replaces the whole board; passing nullopt clears it.
void ZRVelaWebService::setParticipantLeaders(std::optional<ZRParticipantLeaderResponse> leaders)
{
    std::lock_guard lock(m_mutex);
    m_participantLeaders = std::move(leaders);
}

std::optional<ZRTeamLeaderResponse> ZRVelaWebService::teamLeaders() const
{
    std::lock_guard lock(m_mutex);
    return m_teamLeaders;
}

void ZRVelaWebService::setTeamLeaders(std::optional<ZRTeamLeaderResponse> leaders)
{
    std::lock_guard lock(m_mutex);
    m_teamLeaders = std::move(leaders);
}
