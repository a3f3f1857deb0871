/*
 * Plays an audience in memory that answers polls, chats, forms teams and earns points. start fills
 * the roster, beginAnswering schedules the answers on a timer, deliver hands them to the poll's
 * sink, and recordClosedPoll adds points and rewrites the leader boards at the web service.
 * m_mutex guards the state; m_sinkMutex is held while a sink runs, so ending a poll waits for a
 * delivery in progress. A generation number makes late callbacks of an ended poll drop out.
 * Notifications are posted after the locks are released.
 */
#include "ZKPolling/ZRSimulatedPolling.h"

#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRSimulatedResponder.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRVelaWebService.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

using namespace std::chrono;

namespace {

ZRVelaParticipant participant(const char* id, const char* first, const char* last, bool online = true,
                              const char* clicker = nullptr)
{
    ZRVelaParticipant result;
    result.id = QString::fromUtf8(id);
    result.firstName = QString::fromUtf8(first);
    result.lastName = QString::fromUtf8(last);
    // Entries without a name get no email, and beginAnswering relies on that to limit them to
    // multiple-choice questions.
    if (!result.firstName.isEmpty())
        result.email = result.firstName.toLower() + u'.' + result.lastName.toLower() + QStringLiteral("@example.edu");
    if (!online)
        result.online = false;
    if (clicker)
        result.clickerId = QString::fromUtf8(clicker);
    return result;
}

// Twelve participants, two of them offline, so a fresh simulation counts ten as connected. The
// last two have a clicker id but no name.
QList<ZRVelaParticipant> roster()
{
    return {
        participant("sim-01", "Ana", "Silva"),         participant("sim-02", "Ben", "Okafor", true, "7A8B9C"),
        participant("sim-03", "Chloe", "Martin"),      participant("sim-04", "Dev", "Patel"),
        participant("sim-05", "Elif", "Kaya"),         participant("sim-06", "Finn", "Larsen"),
        participant("sim-07", "Gia", "Romano"),        participant("sim-08", "Hugo", "Weber"),
        participant("sim-09", "Ines", "Costa", false), participant("sim-10", "Jonas", "Berg", false),
        participant("sim-11", "", "", true, "1A2B3C"), participant("sim-12", "", "", true, "4D5E6F"),
    };
}

const QStringList& chatTexts()
{
    static const QStringList texts = {
        QStringLiteral("Could you repeat the question?"),
        QStringLiteral("Is this one graded?"),
        QStringLiteral("I think I got it!"),
        QStringLiteral("Can you go back one slide?"),
        QStringLiteral("How long do we have?"),
        QStringLiteral("Great example."),
    };
    return texts;
}

bool isOnline(const ZRVelaParticipant& participant)
{
    // A participant whose state is not set counts as online.
    return participant.online.value_or(true);
}

} // namespace

ZRSimulatedPolling::ZRSimulatedPolling()
    : ZRSimulatedPolling(NotificationCenter::defaultCenter(), ZRVelaWebService::sharedInstance(), Clock::system(),
                         kDefaultSeed)
{
}

ZRSimulatedPolling::ZRSimulatedPolling(NotificationCenter& center, ZRVelaWebService& webService, const Clock& clock,
                                       quint32 seed)
    : m_center(center)
    , m_webService(webService)
    , m_seed(seed)
    , m_timer(QStringLiteral("ZRSimulatedPolling"), clock)
{
}

ZRSimulatedPolling::~ZRSimulatedPolling() = default;

ZRSimulatedPolling& ZRSimulatedPolling::sharedInstance()
{
    static ZRSimulatedPolling simulated;
    return simulated;
}

void ZRSimulatedPolling::start()
{
    {
        std::lock_guard lock(m_mutex);
        // A second start leaves the current roster, teams and scores alone and posts nothing.
        if (m_running)
            return;
        m_running = true;
        m_participants = roster();
    }
    m_center.post(kNotificationMobileResponsesConnectionCountUpdated);
}

void ZRSimulatedPolling::stop()
{
    {
        // Taking the sink lock as well waits out an answer being delivered, so no sink is still
        // running when stop returns.
        std::scoped_lock lock(m_sinkMutex, m_mutex);
        endAnsweringLocked();
        if (!m_running)
            return;
        m_running = false;
        m_participants.clear();
        m_chatMessages.clear();
        m_scores.clear();
    }
    m_webService.setParticipantLeaders(std::nullopt);
    m_webService.setTeamLeaders(std::nullopt);
    m_center.post(kNotificationMobileResponsesConnectionCountUpdated);
}

bool ZRSimulatedPolling::isRunning() const
{
    std::lock_guard lock(m_mutex);
    return m_running;
}

void ZRSimulatedPolling::startTeams(const QList<TeamRequest>& requests)
{
    {
        std::lock_guard lock(m_mutex);
        m_teams.clear();
        for (qsizetype index = 0; index < requests.size(); ++index) {
            ZRVelaTeam team(QStringLiteral("sim-team-%1").arg(index + 1), requests.at(index).name);
            team.imageUrl = requests.at(index).imageUrl;
            m_teams.append(team);
        }
        QList<qsizetype> order;
        for (qsizetype index = 0; index < m_participants.size(); ++index) {
            m_participants[index].teamId.reset();
            order.append(index);
        }
        // With no teams requested everyone stays without one, and the modulo below would divide by
        // zero.
        if (!m_teams.isEmpty()) {
            // A new generator from the same seed gives the same shuffle each time for a roster of
            // the same size.
            QRandomGenerator random(m_seed);
            std::shuffle(order.begin(), order.end(), random);
            for (qsizetype position = 0; position < order.size(); ++position) {
                auto& member = m_participants[order.at(position)];
                // Dealt in turn, so team sizes differ by at most one: with 12 participants and 5
                // teams, positions 0, 5 and 10 go to the first team, and the last three teams get
                // two members each.
                auto& team = m_teams[position % m_teams.size()];
                member.teamId = team.id;
                team.members.append(member.id);
            }
        }
        writeLeaderBoardsLocked();
    }
    m_center.post(kNotificationTeamsDataUpdated);
}

void ZRSimulatedPolling::endTeams()
{
    {
        std::lock_guard lock(m_mutex);
        m_teams.clear();
        for (auto& member : m_participants)
            member.teamId.reset();
        // With the teams gone this removes the team board, while participants keep their scores.
        writeLeaderBoardsLocked();
    }
    m_center.post(kNotificationTeamsDataUpdated);
}

QList<ZRVelaParticipant> ZRSimulatedPolling::participants() const
{
    std::lock_guard lock(m_mutex);
    // A list of its own: one sharing the roster's data would be copied on its first change
    // outside the lock, while the answering thread copies or changes the roster.
    return QList<ZRVelaParticipant>(m_participants.cbegin(), m_participants.cend());
}

int ZRSimulatedPolling::connectedCount() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count_if(m_participants.begin(), m_participants.end(), isOnline));
}

QList<ZRVelaTeam> ZRSimulatedPolling::teams() const
{
    std::lock_guard lock(m_mutex);
    return m_teams;
}

QList<ZRVelaChatMessage> ZRSimulatedPolling::chatMessages() const
{
    std::lock_guard lock(m_mutex);
    return m_chatMessages;
}

ZRJoinInformation ZRSimulatedPolling::joinInformation() const
{
    std::lock_guard lock(m_mutex);
    // Join details exist just while the simulation runs; otherwise all three parts are empty.
    if (!m_running)
        return {};
    return {QStringLiteral("DEMO24"), QStringLiteral("demo"), QStringLiteral("DEMO24")};
}

void ZRSimulatedPolling::beginAnswering(const std::shared_ptr<const ZRQuestion>& question, ResponseSink sink)
{
    std::scoped_lock lock(m_sinkMutex, m_mutex);
    // The previous poll ends first, even if the new one can't start. This also moves the
    // generation on, so it must come before the generation is read below.
    endAnsweringLocked();
    if (!m_running || !question)
        return;
    m_sink = std::move(sink);
    const quint64 generation = m_answerGeneration;
    // Each poll adds its running number to the seed, so polls draw differently from one another,
    // yet the same sequence of polls repeats from one instance to the next with that seed.
    QRandomGenerator random(m_seed + static_cast<quint32>(m_pollCount++));
    const bool choiceOnly = question->questionType() == ZRQuestionType::multipleChoice;
    // Points into m_participants, which can't change while m_mutex is held; nothing keeps these
    // pointers beyond this method.
    QList<const ZRVelaParticipant*> online;
    for (const auto& member : m_participants) {
        if (!isOnline(member))
            continue;
        online.append(&member);
        // bounded(10) gives 0 to 9, so kAnswerChanceInTen is the chance in tenths. The delay runs
        // from 1 to kLatestAnswerSeconds whole seconds, since bounded leaves out its upper limit.
        const bool answers = random.bounded(10) < kAnswerChanceInTen;
        const auto delay = seconds(1 + random.bounded(kLatestAnswerSeconds));
        // Participants without an email can answer nothing but multiple choice.
        if (!answers || (member.email.isEmpty() && !choiceOnly))
            continue;
        auto response = ZRSimulatedResponder::response(*question, member.id, random);
        if (!response)
            continue;
        // The callback carries its own copy of the response and the generation it belongs to, so
        // it needs neither the question nor the roster when it fires.
        m_pending.append(
            m_timer.scheduleAfter(delay, [this, generation, response = *response] { deliver(generation, response); }));
        ++m_pendingResponses;
    }
    if (online.isEmpty())
        return;
    // The sender is drawn from everyone online, including those who will not answer this poll.
    const auto* sender = online.at(random.bounded(static_cast<quint32>(online.size())));
    ZRVelaChatMessage message{chatTexts().at(random.bounded(static_cast<quint32>(chatTexts().size()))), {}, *sender};
    m_pending.append(m_timer.scheduleAfter(seconds(kChatMessageSeconds),
                                           [this, generation, message] { deliverChat(generation, message); }));
}

void ZRSimulatedPolling::endAnswering()
{
    std::scoped_lock lock(m_sinkMutex, m_mutex);
    endAnsweringLocked();
}

// The caller holds both m_sinkMutex and m_mutex. Cancelling the timers is not enough by itself: a
// callback may already have begun and be waiting for a lock, and the raised generation makes it
// give up once it gets in.
void ZRSimulatedPolling::endAnsweringLocked()
{
    ++m_answerGeneration;
    m_sink = nullptr;
    for (const auto id : m_pending)
        m_timer.cancel(id);
    m_pending.clear();
    m_pendingResponses = 0;
}

int ZRSimulatedPolling::pendingResponseCount() const
{
    std::lock_guard lock(m_mutex);
    return m_pendingResponses;
}

// Runs the sink with m_sinkMutex held but m_mutex free, so the sink can call readers such as
// participants() without blocking on itself. The locks are taken in the order m_sinkMutex, then
// m_mutex.
void ZRSimulatedPolling::deliver(quint64 generation, const ZRResponse& response)
{
    bool accepted = false;
    {
        std::lock_guard sinkLock(m_sinkMutex);
        ResponseSink sink;
        {
            std::lock_guard lock(m_mutex);
            if (generation != m_answerGeneration || !m_sink)
                return;
            sink = m_sink;
        }
        accepted = sink(response);
        // endAnswering waits for the sink lock, so this poll is still the one answering.
        std::lock_guard lock(m_mutex);
        // The answer is no longer pending even if the sink refused it.
        --m_pendingResponses;
    }
    // Refused answers are not announced. Both locks are free here, so observers can call back into
    // this object.
    if (accepted)
        m_center.post(kNotificationMobileResponsesResponse, response.participantId);
}

void ZRSimulatedPolling::deliverChat(quint64 generation, const ZRVelaChatMessage& message)
{
    ZRVelaChatMessage received = message;
    {
        std::lock_guard lock(m_mutex);
        // Chat has no sink, so the generation check alone drops a message whose poll has ended.
        if (generation != m_answerGeneration)
            return;
        // Stamped on arrival, because the message was composed when the poll began.
        received.date = QDateTime::currentDateTime();
        m_chatMessages.append(received);
    }
    m_center.post(kNotificationChatMessageReceived, received);
}

void ZRSimulatedPolling::recordClosedPoll(const ZRQuestion& question)
{
    std::lock_guard lock(m_mutex);
    if (!m_running)
        return;
    if (question.hasCorrectAnswer()) {
        for (const auto& response : question.responses()) {
            // Points add up over polls, and a participant's first entry starts at 0. Recording the
            // same poll twice would count its points twice.
            if (question.isCorrect(response))
                m_scores[response.participantId] += question.correctPoints();
        }
    }
    // Also reached when the question has no correct answer; the boards are then written with
    // unchanged scores.
    writeLeaderBoardsLocked();
}

// The caller holds m_mutex. Builds the participant board first and keeps each entry by id, so the
// team board can sum the same scores: members with 10, 0 and 20 points give their team 30.
void ZRSimulatedPolling::writeLeaderBoardsLocked()
{
    // Without a running simulation nothing is written, so a later endTeams can't bring back the
    // boards that stop removed.
    if (!m_running)
        return;
    auto byScore = [](const auto& left, const auto& right) { return left.score > right.score; };
    QHash<QString, ZRParticipantLeader> leaders;
    ZRParticipantLeaderResponse board;
    for (const auto& member : m_participants) {
        ZRParticipantLeader leader{member.id,    member.firstName,          member.lastName,
                                   member.email, m_scores.value(member.id), {}};
        leaders.insert(member.id, leader);
        board.participants.append(leader);
    }
    // The stable sort leaves participants with equal scores in roster order.
    std::stable_sort(board.participants.begin(), board.participants.end(), byScore);
    m_webService.setParticipantLeaders(board);
    if (m_teams.isEmpty()) {
        // No teams means no team board at all, rather than an empty one.
        m_webService.setTeamLeaders(std::nullopt);
        return;
    }
    ZRTeamLeaderResponse teamBoard;
    for (const auto& team : m_teams) {
        ZRTeamLeader entry{team.id, team.name, team.imageUrl, 0, {}};
        for (const auto& memberId : team.members) {
            const auto leader = leaders.value(memberId);
            entry.score += leader.score;
            entry.members.append(leader);
        }
        std::stable_sort(entry.members.begin(), entry.members.end(), byScore);
        teamBoard.teams.append(entry);
    }
    std::stable_sort(teamBoard.teams.begin(), teamBoard.teams.end(), byScore);
    m_webService.setTeamLeaders(teamBoard);
}
