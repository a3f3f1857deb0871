/*
 * Runs the life cycle of a poll: opening, taking responses, live results, countdown, closing and
 * review. Public requests check and claim state under a mutex, then queue the real work on the
 * engine; timer callbacks queue there too, so hooks and completions run there. Responses arrive on
 * another thread through acceptResponse(). Each opening and closing raises a generation number, by
 * which late responses and fetches are recognised and dropped. Where both are held, m_threadLock,
 * which guards the questions, is taken before m_stateMutex; hooks, notifications and delegate
 * calls run with neither held.
 */
#include "ZKPolling/ZRVelaPollingSession.h"

#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRStringFunctions.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRPollingSessionCountdownDelegate.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKWebService/ZKWebServiceNotifications.h"

#include <algorithm>
#include <future>

namespace {

const QString kSource = QStringLiteral("ZRVelaPollingSession");

// The session whose engine work runs on this thread, if any.
thread_local const ZRVelaPollingSession* runningSession = nullptr;

ZRServiceError unreachable()
{
    return ZRServiceError::polling(ZRServiceErrorCode::serviceUnreachable,
                                   QStringLiteral("The polling service is not reachable."));
}

} // namespace

ZRVelaPollingSession::ZRVelaPollingSession()
    : ZRVelaPollingSession(NotificationCenter::defaultCenter(), ZRSimulatedPolling::sharedInstance(), Clock::system(),
                           ZRLogger::sharedLogger())
{
}

ZRVelaPollingSession::ZRVelaPollingSession(NotificationCenter& center, ZRSimulatedPolling& simulated,
                                           const Clock& clock, ZRLoggerProtocol& logger)
    : m_center(center)
    , m_simulated(simulated)
    , m_logger(logger)
    , m_countdown(clock)
    , m_engine(QStringLiteral("ZRVelaPollingSession"))
    , m_timer(QStringLiteral("ZRVelaPollingSession timers"), clock)
{
}

// The subclass part is already destroyed here, so a subclass whose hooks use its own members must
// call shutdown() earlier; the call below then returns at once.
ZRVelaPollingSession::~ZRVelaPollingSession()
{
    shutdown();
}

void ZRVelaPollingSession::load()
{
    {
        std::lock_guard lock(m_stateMutex);
        if (m_loaded)
            return;
        m_loaded = true;
    }
    m_logger.log(
        QStringLiteral("Polling session loaded; no polling service is configured, polls run only in simulated polling"),
        kSource, ZRLogLevel::progress);
}

void ZRVelaPollingSession::shutdown()
{
    // Only the first caller does the work. From here on runOnEngine() drops work that has not
    // begun, its completions included.
    if (m_shutDown.exchange(true))
        return;
    m_timer.cancelAll();
    // Waits for work already under way by queueing a marker behind it, which relies on the engine
    // running work in order. On the engine's own thread the marker could not run until this call
    // returned, so the wait is left out.
    if (runningSession != this) {
        std::promise<void> drained;
        m_engine.async([&drained] { drained.set_value(); });
        drained.get_future().wait();
    }
    // Taking and clearing the flag in one step lets either shutdown() or runClose() end the
    // answering, not both.
    bool sinkRegistered = false;
    {
        std::lock_guard lock(m_stateMutex);
        sinkRegistered = m_sinkRegistered;
        m_sinkRegistered = false;
    }
    // Called without the state mutex: endAnswering() waits for a response being handed over, and
    // acceptResponse() needs that mutex to finish.
    if (sinkRegistered)
        m_simulated.endAnswering();
}

void ZRVelaPollingSession::runOnEngine(std::function<void()> work)
{
    m_engine.async([this, work = std::move(work)] {
        // Checked when the work starts, not when it is queued, so work queued before a shutdown is
        // dropped as well.
        if (m_shutDown)
            return;
        runningSession = this;
        work();
        runningSession = nullptr;
    });
}

// Question store

QList<ZRVelaPollingSession::QuestionPointer> ZRVelaPollingSession::questions() const
{
    // The caller gets its own list, but the questions in it are shared with the session.
    std::lock_guard lock(m_threadLock);
    return m_questions;
}

QHash<QString, ZRVelaPollingSession::QuestionPointer> ZRVelaPollingSession::questionLookup() const
{
    std::lock_guard lock(m_threadLock);
    return m_questionLookup;
}

void ZRVelaPollingSession::addQuestion(const QuestionPointer& question)
{
    if (!question)
        return;
    std::lock_guard lock(m_threadLock);
    // A different question with the same guid replaces the earlier one and goes to the end of the
    // list, not to the old place. Adding the same object again leaves its place as it is.
    if (const auto earlier = m_questionLookup.value(question->guid()); earlier && earlier != question)
        m_questions.removeAll(earlier);
    if (!m_questions.contains(question))
        m_questions.append(question);
    m_questionLookup.insert(question->guid(), question);
}

ZRVelaPollingSession::QuestionPointer ZRVelaPollingSession::question(const QString& forGUID) const
{
    std::lock_guard lock(m_threadLock);
    return m_questionLookup.value(forGUID);
}

// Copies a question through JSON so that the caller can read it without the lock while responses
// keep arriving. Results and responses are set separately and so do not depend on what the JSON
// carries. Null when the question is null or cannot be rebuilt.
ZRVelaPollingSession::QuestionPointer ZRVelaPollingSession::questionSnapshot(const QuestionPointer& question) const
{
    if (!question)
        return {};
    const std::scoped_lock lock(m_threadLock);
    QuestionPointer snapshot = ZRQuestion::fromJson(question->toJson());
    if (!snapshot)
        return {};
    snapshot->setResults(question->results());
    snapshot->setResponses(question->responses());
    return snapshot;
}

void ZRVelaPollingSession::clearQuestions()
{
    // An open poll and the list of polled questions hold their own pointers and are not affected.
    std::lock_guard lock(m_threadLock);
    m_questions.clear();
    m_questionLookup.clear();
}

// Poll state

bool ZRVelaPollingSession::polling() const
{
    std::lock_guard lock(m_stateMutex);
    return m_polling;
}

ZRVelaPollingSession::QuestionPointer ZRVelaPollingSession::currentlyPolledQuestion() const
{
    std::lock_guard lock(m_stateMutex);
    return m_currentQuestion;
}

ZRVelaPollingSession::QuestionPointer ZRVelaPollingSession::lastPolledQuestion() const
{
    std::lock_guard lock(m_stateMutex);
    return m_lastQuestion;
}

bool ZRVelaPollingSession::isAnyTaskInProgress() const
{
    std::lock_guard lock(m_stateMutex);
    return m_taskInProgress;
}

bool ZRVelaPollingSession::allowSimulated() const
{
    std::lock_guard lock(m_stateMutex);
    return m_allowSimulated;
}

void ZRVelaPollingSession::setAllowSimulated(bool allow)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_allowSimulated = allow;
    }
    // Started after the mutex is released, because joining participants are announced by a
    // notification whose observers may ask this session for its state. Turning the flag off does
    // not stop the simulation; the getters below then return empty values.
    if (allow)
        m_simulated.start();
}

void ZRVelaPollingSession::setCountdownDelegate(ZRPollingSessionCountdownDelegate* delegate)
{
    std::lock_guard lock(m_delegateMutex);
    m_delegate = delegate;
}

ZRPollingSessionCountdownDelegate* ZRVelaPollingSession::countdownDelegate() const
{
    std::lock_guard lock(m_delegateMutex);
    return m_delegate;
}

void ZRVelaPollingSession::clearCountdownDelegate(const ZRPollingSessionCountdownDelegate* delegate)
{
    std::lock_guard lock(m_delegateMutex);
    // Compares first, so a delegate that is going away cannot remove one set after it.
    if (m_delegate == delegate)
        m_delegate = nullptr;
}

void ZRVelaPollingSession::callDelegate(const std::function<void(ZRPollingSessionCountdownDelegate&)>& call)
{
    // Held through the call, so clearCountdownDelegate() on another thread returns only once a
    // running call is over, and the delegate may be destroyed after that.
    std::lock_guard lock(m_delegateMutex);
    if (m_delegate)
        call(*m_delegate);
}

// Poll life cycle

void ZRVelaPollingSession::failOpen(const OpenCompletion& completion, ZRServiceError error)
{
    // Reports through the engine, so a refused opening also completes there and not inside
    // openPolling().
    runOnEngine([completion, error = std::move(error)] {
        if (completion)
            completion(false, error);
    });
}

void ZRVelaPollingSession::openPolling(const QString& forQuestionGuid, OpenCompletion completion)
{
    const auto question = this->question(forQuestionGuid);
    bool busy = false;
    {
        // The check and the claim share one lock, so two openings at once cannot both pass. The
        // claim is made only for a question that exists, as the not-found path does not release
        // it.
        std::lock_guard lock(m_stateMutex);
        busy = m_polling || m_taskInProgress;
        if (!busy && question)
            m_taskInProgress = true;
    }
    if (busy) {
        m_logger.log(QStringLiteral("Unable to open polling: a poll is open or being opened or closed"), kSource,
                     ZRLogLevel::error);
        failOpen(completion,
                 ZRServiceError::polling(ZRServiceErrorCode::taskInProgress,
                                         QStringLiteral("A poll is open or being opened or closed.")));
        return;
    }
    if (!question) {
        m_logger.log(QStringLiteral("Unable to open polling: no question with identifier %1").arg(forQuestionGuid),
                     kSource, ZRLogLevel::error);
        failOpen(completion,
                 ZRServiceError::polling(ZRServiceErrorCode::questionNotFound,
                                         QStringLiteral("The question to poll was not found.")));
        return;
    }
    runOnEngine([this, question, completion = std::move(completion)] { runOpen(question, completion); });
}

void ZRVelaPollingSession::runOpen(const QuestionPointer& question, const OpenCompletion& completion)
{
    bool simulated = false;
    {
        // The permission is read when the work runs, not when it was requested. On refusal the
        // claim made by openPolling() is released here, or no later poll could open.
        std::lock_guard lock(m_stateMutex);
        simulated = m_allowSimulated;
        if (!simulated)
            m_taskInProgress = false;
    }
    if (!simulated) {
        m_logger.log(QStringLiteral("Unable to open polling: the polling service is not reachable"), kSource,
                     ZRLogLevel::error);
        if (completion)
            completion(false, unreachable());
        return;
    }
    quint64 generation = 0;
    std::shared_ptr<const ZRQuestion> snapshot;
    {
        std::lock_guard storeLock(m_threadLock);
        // A question polled again starts empty, so responses of its earlier poll do not count in
        // this one.
        question->setResponses({});
        question->setResults(std::nullopt);
        // The simulated service knows a polled question by its guid, as the service knows it by its id.
        if (question->questionId().isEmpty())
            question->setQuestionId(question->guid());
        // Removing before appending keeps each question once, in the order of its latest poll: A,
        // B, then A again gives B, A.
        m_polledQuestions.removeAll(question);
        m_polledQuestions.append(question);
        // The simulated participants read this separate copy, so they need no lock while the
        // stored question collects responses.
        snapshot = ZRQuestion::fromJson(question->toJson());
        std::lock_guard lock(m_stateMutex);
        generation = ++m_pollGeneration;
        m_polling = true;
        m_responseCount = 0;
        m_currentQuestion = question;
    }
    m_logger.log(QStringLiteral("Polling opened in simulated polling"), kSource, ZRLogLevel::progress);
    openPollingSuccessHandler(question);
    // The task flag is still set during these hooks, so a closePolling() called from them is
    // refused.
    const bool live = shouldStartLiveResults(question);
    {
        std::lock_guard lock(m_stateMutex);
        m_taskInProgress = false;
        m_sinkRegistered = true;
    }
    if (question->hasCountdownTimer() && question->countdownTime() > 0)
        startCountdown(question->countdownTime());
    if (live)
        scheduleLiveFetch(generation, m_timer.clock().now() + kLiveResultsInterval);
    // The generation is bound to the sink, so a response of this poll that arrives after closing
    // is not taken by a later one.
    m_simulated.beginAnswering(
        snapshot, [this, generation](const ZRResponse& response) { return acceptResponse(generation, response); });
    m_center.post(kNotificationPollingOpened, question);
    if (completion)
        completion(true, std::nullopt);
}

// Runs on the simulated engine's thread. Generation example: a poll opens as 1, closing makes it 2
// and the next opening 3, so a response still carrying 1 is refused.
bool ZRVelaPollingSession::acceptResponse(quint64 generation, const ZRResponse& response)
{
    std::lock_guard storeLock(m_threadLock);
    std::lock_guard lock(m_stateMutex);
    if (!m_polling || generation != m_pollGeneration || !m_currentQuestion)
        return false;
    m_currentQuestion->addResponse(response);
    // Read back from the question instead of counted up, so it agrees with the list however
    // addResponse() treats a participant who answers again.
    m_responseCount = static_cast<int>(m_currentQuestion->responses().size());
    return true;
}

void ZRVelaPollingSession::closePolling()
{
    bool refused = false;
    {
        std::lock_guard lock(m_stateMutex);
        // Claiming the task here makes a second close, such as a click just as the countdown ends,
        // a logged no-op. It also assures runClose() of a current question.
        refused = !m_polling || m_taskInProgress;
        if (!refused)
            m_taskInProgress = true;
    }
    if (refused) {
        m_logger.log(QStringLiteral("Close polling ignored: no poll is open, or one is being opened or closed"),
                     kSource, ZRLogLevel::progress);
        return;
    }
    runOnEngine([this] { runClose(); });
}

void ZRVelaPollingSession::runClose()
{
    QuestionPointer question;
    bool sinkRegistered = false;
    {
        std::lock_guard storeLock(m_threadLock);
        std::lock_guard lock(m_stateMutex);
        // Closing the gate and raising the generation come first, so a response still on its way
        // is refused before the results are worked out.
        m_polling = false;
        ++m_pollGeneration;
        question = m_currentQuestion;
        sinkRegistered = m_sinkRegistered;
        m_sinkRegistered = false;
    }
    // Neither lock may be held here: a response in delivery may be waiting for both in
    // acceptResponse(), and endAnswering() waits for that delivery.
    if (sinkRegistered)
        m_simulated.endAnswering();
    stopCountdown();
    bool showCorrectAnswers = false;
    {
        std::lock_guard storeLock(m_threadLock);
        // No more responses can be added by now, so these results are final, and the hooks below
        // see them.
        question->setResults(question->resultsFromResponses());
        showCorrectAnswers = question->hasCorrectAnswer() && question->showCorrectAnswerIndicators();
    }
    closePollingWithResponsesHandler(question);
    closePollingResultHandler(question, showCorrectAnswers);
    {
        // recordClosedPoll() reads the responses and expects its caller to hold this lock.
        std::lock_guard storeLock(m_threadLock);
        m_simulated.recordClosedPoll(*question);
    }
    {
        // The question stays current until the closing hooks have run. Releasing the task lets a
        // new opening be queued, but it runs only after the review below has finished or timed
        // out.
        std::lock_guard lock(m_stateMutex);
        m_currentQuestion.reset();
        m_lastQuestion = question;
        m_taskInProgress = false;
    }
    m_logger.log(QStringLiteral("Polling closed"), kSource, ZRLogLevel::progress);
    m_center.post(kNotificationPollingClosed, question);
    if (!shouldTransitionToReview(question))
        return;
    // The promise is shared because the review may complete after the wait has given up and this
    // function has returned. The once flag is needed because setting a promise twice throws.
    auto reviewed = std::make_shared<std::promise<void>>();
    auto future = reviewed->get_future();
    auto once = std::make_shared<std::once_flag>();
    reviewHandler(question, [reviewed, once] { std::call_once(*once, [&] { reviewed->set_value(); }); });
    // This blocks the engine, so an override must complete from within the handler or from another
    // thread; a completion queued on this engine would come only after the timeout.
    if (future.wait_for(kReviewTimeout) != std::future_status::ready)
        m_logger.log(QStringLiteral("The review of the closed question did not finish"), kSource, ZRLogLevel::error);
}

void ZRVelaPollingSession::openInfoSlidePolling(const QRectF&, InfoSlideCompletion completion)
{
    runOnEngine([this, completion = std::move(completion)] {
        if (!allowSimulated()) {
            m_logger.log(QStringLiteral("Unable to open info slide polling: the polling service is not reachable"),
                         kSource, ZRLogLevel::error);
            if (completion)
                completion(false, std::nullopt, std::nullopt, unreachable());
            return;
        }
        // A fresh identifier is made up for each slide. No poll state changes, so polling() stays
        // as it was.
        if (completion)
            completion(true, stringWithNewUUID(), std::nullopt, std::nullopt);
    });
}

void ZRVelaPollingSession::closeInfoSlidePolling(CloseInfoSlideCompletion completion)
{
    runOnEngine([completion = std::move(completion)] {
        if (completion)
            completion(true);
    });
}

void ZRVelaPollingSession::clearResults()
{
    // Queued on the engine so that clearing cannot fall in the middle of an opening or a closing.
    // An open poll stays open and counts from zero again.
    runOnEngine([this] {
        {
            std::lock_guard storeLock(m_threadLock);
            for (const auto& question : std::as_const(m_questions)) {
                question->setResponses({});
                question->setResults(std::nullopt);
            }
            std::lock_guard lock(m_stateMutex);
            m_responseCount = 0;
        }
        m_center.post(kNotificationMobileResponsesResponseCleared);
    });
}

int ZRVelaPollingSession::responseCountForCurrentlyPolledQuestion() const
{
    std::lock_guard lock(m_stateMutex);
    // m_responseCount keeps its last value after closing, so the current question decides whether
    // it is reported.
    return m_currentQuestion ? m_responseCount : 0;
}

// Live results

void ZRVelaPollingSession::scheduleLiveFetch(quint64 generation, Clock::TimePoint due)
{
    // The timer's thread only passes the fetch on; the work and its hook run on the engine in turn
    // with opening and closing.
    m_timer.schedule(
        due, [this, generation, due] { runOnEngine([this, generation, due] { runLiveFetch(generation, due); }); });
}

// Refreshes the results and schedules the next fetch, until a closed poll or a newer generation
// ends the chain. With an interval of 2, a fetch due at 10 but run at 15 is followed by one due at
// 15, not at the missed 12.
void ZRVelaPollingSession::runLiveFetch(quint64 generation, Clock::TimePoint due)
{
    QuestionPointer question;
    {
        std::lock_guard storeLock(m_threadLock);
        {
            std::lock_guard lock(m_stateMutex);
            if (!m_polling || generation != m_pollGeneration)
                return;
            question = m_currentQuestion;
        }
        question->setResults(question->resultsFromResponses());
    }
    // One fetch per interval from the opening on; a fetch that is late does not make others late.
    scheduleLiveFetch(generation, std::max(due + kLiveResultsInterval, m_timer.clock().now()));
    // Comes after the scheduling, so a slow chart update does not push back the next due time.
    updateLiveChartHandler(question);
}

// Countdown

int ZRVelaPollingSession::getCountdownTimeRemaining() const
{
    std::lock_guard lock(m_countdownMutex);
    return m_countdown.remainingSeconds();
}

bool ZRVelaPollingSession::countdownTimerRunning() const
{
    std::lock_guard lock(m_countdownMutex);
    return m_countdown.isRunning();
}

void ZRVelaPollingSession::startCountdown(int seconds)
{
    int remaining = 0;
    {
        std::lock_guard lock(m_countdownMutex);
        m_countdown.start(seconds);
        remaining = m_countdown.remainingSeconds();
        scheduleCountdownTickLocked();
    }
    // The calls are made after the countdown mutex is released, so that they can ask for the
    // remaining time. The delegate hears of the start before the first time.
    callDelegate([](auto& delegate) { delegate.startedCountdownTimer(); });
    updateCountdownTimeHandler(remaining);
    callDelegate([remaining](auto& delegate) { delegate.updatedCountdownTime(remaining); });
}

// The caller holds m_countdownMutex. The timer cannot take back a tick already passed to the
// engine; clearing the token makes runCountdownTick() ignore it.
void ZRVelaPollingSession::cancelCountdownTickLocked()
{
    if (m_countdownItem)
        m_timer.cancel(m_countdownItem);
    m_countdownItem = 0;
    m_countdownToken = 0;
}

// The caller holds m_countdownMutex. Cancelling first leaves at most one valid tick, and none is
// scheduled when the countdown has no next tick time.
void ZRVelaPollingSession::scheduleCountdownTickLocked()
{
    cancelCountdownTickLocked();
    const auto due = m_countdown.nextTickTime();
    if (!due)
        return;
    const quint64 token = ++m_lastCountdownToken;
    m_countdownToken = token;
    m_countdownItem =
        m_timer.schedule(*due, [this, token] { runOnEngine([this, token] { runCountdownTick(token); }); });
}

void ZRVelaPollingSession::runCountdownTick(quint64 token)
{
    int remaining = 0;
    bool finished = false;
    {
        std::lock_guard lock(m_countdownMutex);
        // Drops an outdated tick: if tick 4 is queued while the countdown is paused and resumed,
        // the resumed one waits for token 5 and 4 does nothing.
        if (token != m_countdownToken || !m_countdown.isRunning())
            return;
        // This timer item has fired, so its id is forgotten and not cancelled later.
        m_countdownItem = 0;
        remaining = m_countdown.remainingSeconds();
        finished = remaining <= 0;
        if (finished) {
            m_countdown.stop();
            m_countdownToken = 0;
        } else {
            scheduleCountdownTickLocked();
        }
    }
    updateCountdownTimeHandler(remaining);
    callDelegate([remaining](auto& delegate) { delegate.updatedCountdownTime(remaining); });
    if (finished)
        countdownRanOut();
}

void ZRVelaPollingSession::countdownRanOut()
{
    // Both callers have stopped the countdown already, and stopCountdown() reports only one still
    // active, so the delegate is told here.
    callDelegate([](auto& delegate) { delegate.countdownTimerStopped(); });
    // Time is up for the poll: it closes as a close by hand does.
    closePolling();
}

void ZRVelaPollingSession::playPauseCountdownTimer()
{
    std::lock_guard lock(m_countdownMutex);
    // Nothing to toggle without a countdown; a paused one counts as active but not running.
    if (!m_countdown.isActive())
        return;
    if (m_countdown.isRunning()) {
        m_countdown.pause();
        cancelCountdownTickLocked();
    } else {
        m_countdown.resume();
        scheduleCountdownTickLocked();
    }
}

void ZRVelaPollingSession::addCountdownTime()
{
    changeCountdownTime(ZRPollingCountdown::kStepSeconds);
}

void ZRVelaPollingSession::subtractCountdownTime()
{
    changeCountdownTime(-ZRPollingCountdown::kStepSeconds);
}

// Changes the time at once on the calling thread and reports it from the engine. While time is
// left, a pending tick stays and reads the new remaining time when it runs. Subtracting down to
// zero ends the countdown and closes the poll, even when it is paused.
void ZRVelaPollingSession::changeCountdownTime(int seconds)
{
    int remaining = 0;
    bool finished = false;
    {
        std::lock_guard lock(m_countdownMutex);
        if (!m_countdown.isActive())
            return;
        m_countdown.addSeconds(seconds);
        remaining = m_countdown.remainingSeconds();
        finished = remaining <= 0;
        if (finished) {
            m_countdown.stop();
            cancelCountdownTickLocked();
        }
    }
    runOnEngine([this, remaining, finished] {
        // This hook gets no value, so an override asks for the time itself and may see a newer one
        // than the delegate, which gets the time as of the change.
        updateCountdownTimeRemainingHandler();
        callDelegate([remaining](auto& delegate) { delegate.updatedCountdownTime(remaining); });
        if (finished)
            countdownRanOut();
    });
}

void ZRVelaPollingSession::stopCountdown()
{
    bool wasActive = false;
    {
        std::lock_guard lock(m_countdownMutex);
        // Read before stopping, so the delegate hears of a stop only when there was a countdown to
        // stop.
        wasActive = m_countdown.isActive();
        m_countdown.stop();
        cancelCountdownTickLocked();
    }
    if (wasActive)
        callDelegate([](auto& delegate) { delegate.countdownTimerStopped(); });
}

// Participants, teams, join information, chat

QList<ZRVelaParticipant> ZRVelaPollingSession::getParticipants() const
{
    // allowSimulated() releases the state mutex before the simulation is asked, so the two
    // classes' locks are not nested here.
    return allowSimulated() ? m_simulated.participants() : QList<ZRVelaParticipant>();
}

QList<ZRVelaTeam> ZRVelaPollingSession::getTeams() const
{
    return allowSimulated() ? m_simulated.teams() : QList<ZRVelaTeam>();
}

void ZRVelaPollingSession::clearTeams()
{
    if (allowSimulated())
        m_simulated.endTeams();
}

ZRJoinInformation ZRVelaPollingSession::getJoinInformation() const
{
    return allowSimulated() ? m_simulated.joinInformation() : ZRJoinInformation();
}

QList<ZRVelaPollingSession::QuestionPointer> ZRVelaPollingSession::getPolledQuestions() const
{
    std::lock_guard lock(m_threadLock);
    return m_polledQuestions;
}

void ZRVelaPollingSession::clearPolledQuestions()
{
    // The questions themselves stay in the store with their results; only the record of what was
    // polled goes.
    std::lock_guard storeLock(m_threadLock);
    m_polledQuestions.clear();
    // A new session starts without the previous audience's last question.
    std::lock_guard lock(m_stateMutex);
    m_lastQuestion.reset();
}

QList<ZRVelaChatMessage> ZRVelaPollingSession::getChatMessages() const
{
    return allowSimulated() ? m_simulated.chatMessages() : QList<ZRVelaChatMessage>();
}

// Hooks

void ZRVelaPollingSession::notificationCallback(const Notification&)
{
}

// Called once the poll counts as open but before participants start answering, so an override can
// prepare its display.
void ZRVelaPollingSession::openPollingSuccessHandler(const QuestionPointer&)
{
}

bool ZRVelaPollingSession::shouldStartLiveResults(const QuestionPointer& withQuestion)
{
    return withQuestion && withQuestion->showResults() == ZRShowResultsType::duringPolling;
}

// Called on the engine after each live fetch, with the question's results already renewed.
void ZRVelaPollingSession::updateLiveChartHandler(const QuestionPointer&)
{
}

void ZRVelaPollingSession::updateCountdownTimeHandler(int)
{
}

void ZRVelaPollingSession::updateCountdownTimeRemainingHandler()
{
}

// Called first on closing, with the final results set; closePollingResultHandler() follows with
// whether to mark the correct answers.
void ZRVelaPollingSession::closePollingWithResponsesHandler(const QuestionPointer&)
{
}

void ZRVelaPollingSession::closePollingResultHandler(const QuestionPointer&, bool)
{
}

QList<QColor> ZRVelaPollingSession::schemeColors()
{
    return {};
}

bool ZRVelaPollingSession::sendChartToParticipants()
{
    return false;
}

// The completion is taken by value for the overrides, which keep it to call later.
void ZRVelaPollingSession::reviewHandler(const QuestionPointer&,
                                         ReviewCompletion completion) // NOLINT(performance-unnecessary-value-param)
{
    // Completes at once, so runClose() does not wait unless an override keeps the completion.
    if (completion)
        completion();
}

bool ZRVelaPollingSession::shouldTransitionToReview(const QuestionPointer&)
{
    // Review follows the chart setting, so overriding sendChartToParticipants() alone is enough to
    // turn it on; by default there is none.
    return sendChartToParticipants();
}
