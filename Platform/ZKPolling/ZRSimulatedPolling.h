#pragma once

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/TimerThread.h"
#include "ZKDataObjects/ZRResponse.h"
#include "ZKPolling/ZRJoinInformation.h"
#include "ZKWebService/TeamRequest.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "ZKWebService/ZRVelaParticipant.h"
#include "ZKWebService/ZRVelaTeam.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <mutex>

class ZRQuestion;
class ZRVelaWebService;

// A polling session without a service: a fixed set of participants joins (names, emails, some
// offline, some with clickers), answers the open question over the following seconds, sends a
// chat message during each poll, forms teams on request, and scores correct answers into the
// web service's simulated leader boards. Everything it does follows from its seed and the poll
// count, so equal seeds give equal sessions.
//
// Timing of a poll: each online participant answers with a chance of 4 in 5, after 1 to 8 whole
// seconds (participants without an email, clicker users, answer multiple choice only); one chat
// message arrives after 3 seconds. Callable from any thread; posts on its notification centre:
// kNotificationMobileResponsesConnectionCountUpdated when participants join or leave,
// kNotificationMobileResponsesResponse (object: the participant id) for each accepted response,
// kNotificationChatMessageReceived (object: the ZRVelaChatMessage), kNotificationTeamsDataUpdated.
class ZRSimulatedPolling
{
public:
    // Receives one response on the engine's thread; answers whether the poll took it.
    using ResponseSink = std::function<bool(const ZRResponse&)>;

    static constexpr quint32 kDefaultSeed = 20240611;
    static constexpr int kAnswerChanceInTen = 8;
    static constexpr int kLatestAnswerSeconds = 8;
    static constexpr int kChatMessageSeconds = 3;

    ZRSimulatedPolling();
    ZRSimulatedPolling(NotificationCenter& center, ZRVelaWebService& webService, const Clock& clock, quint32 seed);
    ~ZRSimulatedPolling();
    ZRSimulatedPolling(const ZRSimulatedPolling&) = delete;
    ZRSimulatedPolling& operator=(const ZRSimulatedPolling&) = delete;

    static ZRSimulatedPolling& sharedInstance();

    // The simulated participants join; nothing when they already have.
    void start();
    // Ends answering and chat; the participants leave and the leader boards are cleared. Teams stay.
    void stop();
    bool isRunning() const;

    void startTeams(const QList<TeamRequest>& teams);
    void endTeams();

    QList<ZRVelaParticipant> participants() const;
    // The participants online, none while not running.
    int connectedCount() const;
    QList<ZRVelaTeam> teams() const;
    QList<ZRVelaChatMessage> chatMessages() const;
    // Empty while not running.
    ZRJoinInformation joinInformation() const;

    // The participants start answering the question (replacing an earlier one) into sink.
    void beginAnswering(const std::shared_ptr<const ZRQuestion>& question, ResponseSink sink);
    // No response arrives after this returns.
    void endAnswering();
    // Responses of the question being answered that are still to come.
    int pendingResponseCount() const;
    // Scores the correct responses of a closed poll and writes the leader boards. The caller
    // holds the lock that guards the question's responses. Nothing while not running.
    void recordClosedPoll(const ZRQuestion& question);

private:
    void deliver(quint64 generation, const ZRResponse& response);
    void deliverChat(quint64 generation, const ZRVelaChatMessage& message);
    void endAnsweringLocked();
    void writeLeaderBoardsLocked();

    NotificationCenter& m_center;
    ZRVelaWebService& m_webService;
    const quint32 m_seed;
    // Held while a response is handed to the sink, so endAnswering can wait for it.
    std::mutex m_sinkMutex;
    mutable std::mutex m_mutex;
    bool m_running = false;
    QList<ZRVelaParticipant> m_participants;
    QList<ZRVelaTeam> m_teams;
    QList<ZRVelaChatMessage> m_chatMessages;
    QHash<QString, double> m_scores;
    quint64 m_pollCount = 0;
    quint64 m_answerGeneration = 0;
    ResponseSink m_sink;
    QList<TimerThread::ItemId> m_pending;
    int m_pendingResponses = 0;
    TimerThread m_timer;
};
