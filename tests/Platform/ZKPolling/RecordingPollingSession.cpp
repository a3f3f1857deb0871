/*
 * Turns each hook call of a polling session into an entry with a name, a text detail and the
 * thread it ran on. The overrides all go through one record method, which the countdown delegate
 * and the fixture's notification observers also use, so the list shows one common order. A mutex
 * guards the list, and readers get copies, so tests may read while other threads still record.
 */
#include "RecordingPollingSession.h"

#include "Foundation/Dispatch.h"
#include "ZKDataObjects/ZRQuestion.h"

#include <utility>

namespace {

QString textOf(const ZRVelaPollingSession::QuestionPointer& question)
{
    // A hook called without a question is recorded as "none" and not dereferenced.
    return question ? question->questionText() : QStringLiteral("none");
}

} // namespace

QList<HookCall> RecordingPollingSession::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

QStringList RecordingPollingSession::names() const
{
    std::lock_guard lock(m_mutex);
    QStringList names;
    for (const auto& call : std::as_const(m_calls))
        names.append(call.name);
    return names;
}

int RecordingPollingSession::count(const QString& name) const
{
    // Takes no lock itself: names() already locks the mutex, which is not recursive, so locking
    // here as well would deadlock.
    return static_cast<int>(names().count(name));
}

void RecordingPollingSession::record(const QString& name, const QString& detail)
{
    std::lock_guard lock(m_mutex);
    // The thread is checked here, in the hook's own call, because a later reader could no longer
    // tell.
    m_calls.append({name, detail, Dispatch::isMainThread()});
}

void RecordingPollingSession::openPollingSuccessHandler(const QuestionPointer& withQuestion)
{
    record(QStringLiteral("openPollingSuccessHandler"), textOf(withQuestion));
}

bool RecordingPollingSession::shouldStartLiveResults(const QuestionPointer& withQuestion)
{
    record(QStringLiteral("shouldStartLiveResults"), textOf(withQuestion));
    // The base method runs even when a test has set the answer, since the argument of value_or is
    // evaluated first.
    return m_live.value_or(ZRVelaPollingSession::shouldStartLiveResults(withQuestion));
}

void RecordingPollingSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    // The responses counted in the live results.
    std::lock_guard storeLock(threadLock());
    // The store lock is held until the count is recorded. -1 stands for no results at all, which
    // differs from results with 0 responses.
    const auto& results = chartQuestion->results();
    record(QStringLiteral("updateLiveChartHandler"), QString::number(results ? results->totalResponses() : -1));
}

void RecordingPollingSession::updateCountdownTimeHandler(int timeRemaining)
{
    record(QStringLiteral("updateCountdownTimeHandler"), QString::number(timeRemaining));
}

void RecordingPollingSession::updateCountdownTimeRemainingHandler()
{
    record(QStringLiteral("updateCountdownTimeRemainingHandler"));
}

void RecordingPollingSession::closePollingWithResponsesHandler(const QuestionPointer& withQuestion)
{
    record(QStringLiteral("closePollingWithResponsesHandler"), textOf(withQuestion));
}

void RecordingPollingSession::closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers)
{
    // With correct answers shown, a multiple choice question gives "Question MultipleChoice
    // correct"; otherwise the suffix is left out.
    record(QStringLiteral("closePollingResultHandler"),
           textOf(withQuestion) + (showCorrectAnswers ? QStringLiteral(" correct") : QString()));
}

void RecordingPollingSession::reviewHandler(const QuestionPointer& withQuestion, ReviewCompletion completion)
{
    record(QStringLiteral("reviewHandler"), textOf(withQuestion));
    // Without a responder the review ends at once, so closing can go on; with one, the test takes
    // over the completion and decides when to call it.
    if (m_reviewResponder)
        m_reviewResponder(std::move(completion));
    else
        completion();
}
