#pragma once

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/TimerThread.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKPolling/ZRJoinInformation.h"
#include "ZKPolling/ZRPollingCountdown.h"
#include "ZKWebService/ZRServiceError.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "ZKWebService/ZRVelaParticipant.h"
#include "ZKWebService/ZRVelaTeam.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class ZRPollingSessionCountdownDelegate;
class ZRQuestion;
class ZRSimulatedPolling;
struct ZRResponse;

// The base polling session: the question store, the poll life cycle, the countdown, live
// results, participants, teams, join information and chat. There is no polling service here:
// while allowSimulated is true polls run end to end in simulated polling; otherwise opening
// fails with kPollingServiceErrorDomain / serviceUnreachable and is logged.
//
// Threads. Every member may be called from any thread. Hooks, completions and countdown
// delegate calls run on the session's own threads, never on the main thread, one at a time and
// in this order for a poll: openPollingSuccessHandler, shouldStartLiveResults, the countdown's
// start (startedCountdownTimer and the first updateCountdownTimeHandler) when the question has
// one, the opened notification, the open completion; then updateLiveChartHandler once per live
// fetch (every second while live results run) and updateCountdownTimeHandler once per second;
// updateCountdownTimeRemainingHandler after every add or subtract; at close
// closePollingWithResponsesHandler, then closePollingResultHandler, then the closed
// notification, then, when shouldTransitionToReview answers true, reviewHandler, whose
// completion the session waits for.
//
// threadLock is a recursive mutex that guards the question store and the questions' poll
// state (responses and results, which the engine writes while a poll is open). These take it:
// questions(), questionLookup(), addQuestion(), question(), clearQuestions(), getPolledQuestions(),
// clearPolledQuestions() and the engine's writes of responses and results (clearResults() included). Code that already
// holds it may call all of them; hold it also to read a question's responses or results during
// a poll. No hook, completion, delegate call or notification runs with threadLock held, and
// the session never waits for another thread while it holds it; do not call shutdown() or
// ZRSimulatedPolling::stop() while holding it.
//
// A subclass calls shutdown() first in its destructor, so that no hook runs on a partly
// destroyed object.
class ZRVelaPollingSession
{
public:
    using QuestionPointer = std::shared_ptr<ZRQuestion>;
    using OpenCompletion = std::function<void(bool success, std::optional<ZRServiceError> error)>;
    using InfoSlideCompletion =
        std::function<void(bool success, std::optional<QString> slideGuid, std::optional<QString> imageUrl,
                           std::optional<ZRServiceError> error)>;
    using CloseInfoSlideCompletion = std::function<void(bool success)>;
    using ReviewCompletion = std::function<void()>;

    static constexpr std::chrono::milliseconds kLiveResultsInterval{1000};
    static constexpr std::chrono::seconds kReviewTimeout{30};

    ZRVelaPollingSession();
    ZRVelaPollingSession(NotificationCenter& center, ZRSimulatedPolling& simulated, const Clock& clock,
                         ZRLoggerProtocol& logger);
    virtual ~ZRVelaPollingSession();
    ZRVelaPollingSession(const ZRVelaPollingSession&) = delete;
    ZRVelaPollingSession& operator=(const ZRVelaPollingSession&) = delete;

    // Once, at start-up; later calls do nothing.
    void load();
    // Stops the session's timers and waits for a hook that is running; afterwards nothing is called back.
    void shutdown();

    // Question store (takes threadLock).
    std::recursive_mutex& threadLock() const { return m_threadLock; }
    QList<QuestionPointer> questions() const;
    // Hyphenated slide identifier to question.
    QHash<QString, QuestionPointer> questionLookup() const;
    // Adds a question or info slide; a question with the identifier of one already stored replaces it.
    void addQuestion(const QuestionPointer& question);
    QuestionPointer question(const QString& forGUID) const;
    void clearQuestions();
    // A copy of the question with its responses and results, taken under threadLock, for a
    // reader on another thread; none without a question.
    QuestionPointer questionSnapshot(const QuestionPointer& question) const;

    // Poll state.
    bool polling() const;
    QuestionPointer currentlyPolledQuestion() const;
    QuestionPointer lastPolledQuestion() const;
    // An open or close is under way.
    bool isAnyTaskInProgress() const;
    bool allowSimulated() const;
    // True lets the simulated participants join.
    void setAllowSimulated(bool allow);

    // The delegate is held weakly: set it back to null before it is destroyed. Setting it waits
    // for a delegate call in flight on another thread.
    void setCountdownDelegate(ZRPollingSessionCountdownDelegate* delegate);
    ZRPollingSessionCountdownDelegate* countdownDelegate() const;
    // Clears the countdown delegate only while it is delegate, so a newer one stays.
    void clearCountdownDelegate(const ZRPollingSessionCountdownDelegate* delegate);

    // Poll life cycle. Completions run once, on the session's thread.
    void openPolling(const QString& forQuestionGuid, OpenCompletion completion);
    void openInfoSlidePolling(const QRectF& withPresentationRect, InfoSlideCompletion completion);
    // Closes the open poll; does nothing (but log) while none is open or a task is under way.
    void closePolling();
    void closeInfoSlidePolling(CloseInfoSlideCompletion completion = {});
    // Forgets the responses and results of every question, after a close already asked for.
    void clearResults();

    int responseCountForCurrentlyPolledQuestion() const;

    // Countdown of the open poll, in whole seconds; 0 while none runs.
    int getCountdownTimeRemaining() const;
    bool countdownTimerRunning() const;
    // Pauses or resumes a started countdown; nothing when none is started.
    void playPauseCountdownTimer();
    // Add or take away ZRPollingCountdown::kStepSeconds; taking away the last second ends it.
    void addCountdownTime();
    void subtractCountdownTime();

    QList<ZRVelaParticipant> getParticipants() const;
    QList<ZRVelaTeam> getTeams() const;
    void clearTeams();
    ZRJoinInformation getJoinInformation() const;
    // Polled questions in polling order, the most recent last (takes threadLock).
    QList<QuestionPointer> getPolledQuestions() const;
    // Also forgets the last polled question.
    void clearPolledQuestions();
    // Oldest first.
    QList<ZRVelaChatMessage> getChatMessages() const;

    // Gets every notification name the subclass does not handle; the base handles none.
    virtual void notificationCallback(const Notification& notification);

    // Hooks; the base answers as noted.
    virtual void openPollingSuccessHandler(const QuestionPointer& withQuestion);
    // Base: true while the question shows results during polling.
    virtual bool shouldStartLiveResults(const QuestionPointer& withQuestion);
    virtual void updateLiveChartHandler(const QuestionPointer& chartQuestion);
    virtual void updateCountdownTimeHandler(int timeRemaining);
    virtual void updateCountdownTimeRemainingHandler();
    virtual void closePollingWithResponsesHandler(const QuestionPointer& withQuestion);
    virtual void closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers);
    // Base: none.
    virtual QList<QColor> schemeColors();
    // Base: false.
    virtual bool sendChartToParticipants();
    // Base: calls the completion at once.
    virtual void reviewHandler(const QuestionPointer& withQuestion, ReviewCompletion completion);
    // Base: sendChartToParticipants().
    virtual bool shouldTransitionToReview(const QuestionPointer& withQuestion);

protected:
    NotificationCenter& notificationCenter() const { return m_center; }

private:
    void runOnEngine(std::function<void()> work);
    void runOpen(const QuestionPointer& question, const OpenCompletion& completion);
    void runClose();
    bool acceptResponse(quint64 generation, const ZRResponse& response);
    void scheduleLiveFetch(quint64 generation, Clock::TimePoint due);
    void runLiveFetch(quint64 generation, Clock::TimePoint due);
    void startCountdown(int seconds);
    void scheduleCountdownTickLocked();
    void cancelCountdownTickLocked();
    void runCountdownTick(quint64 token);
    void countdownRanOut();
    void changeCountdownTime(int seconds);
    void stopCountdown();
    void callDelegate(const std::function<void(ZRPollingSessionCountdownDelegate&)>& call);
    void failOpen(const OpenCompletion& completion, ZRServiceError error);

    NotificationCenter& m_center;
    ZRSimulatedPolling& m_simulated;
    ZRLoggerProtocol& m_logger;

    mutable std::recursive_mutex m_threadLock;
    QList<QuestionPointer> m_questions;
    QHash<QString, QuestionPointer> m_questionLookup;
    QList<QuestionPointer> m_polledQuestions;

    // Poll state; a leaf lock.
    mutable std::mutex m_stateMutex;
    bool m_loaded = false;
    bool m_polling = false;
    bool m_taskInProgress = false;
    bool m_allowSimulated = false;
    quint64 m_pollGeneration = 0;
    int m_responseCount = 0;
    QuestionPointer m_currentQuestion;
    QuestionPointer m_lastQuestion;

    mutable std::mutex m_countdownMutex;
    ZRPollingCountdown m_countdown;
    TimerThread::ItemId m_countdownItem = 0;
    // Names the one scheduled tick that counts; 0 while none does.
    quint64 m_countdownToken = 0;
    quint64 m_lastCountdownToken = 0;

    mutable std::recursive_mutex m_delegateMutex;
    ZRPollingSessionCountdownDelegate* m_delegate = nullptr;

    std::atomic_bool m_shutDown = false;
    bool m_sinkRegistered = false;
    // The engine's serial queue runs every hook; the timer thread only hands work to it.
    WorkerDispatchQueue m_engine;
    TimerThread m_timer;
};
