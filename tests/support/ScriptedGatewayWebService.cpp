/*
 * Stands in for the gateway with scripted answers. The four correct-answer setters differ only in
 * the kind they pass to save(), which records the call; every completion then goes through
 * finish(), which counts it and queues it on the worker. A held results request is the exception:
 * it stays in m_held until releaseHeldResults() passes it to finish(). One mutex guards the
 * script, the records and the count, and is not held while a completion runs.
 */
#include "support/ScriptedGatewayWebService.h"

ScriptedGatewayWebService::~ScriptedGatewayWebService() = default;

void ScriptedGatewayWebService::sendFeedback(const QString&, const QString&, FeedbackCompletion completion)
{
    // Feedback always reports failure, whatever setSavesSucceed() was given.
    finish([completion = std::move(completion)] { completion(false); });
}

void ScriptedGatewayWebService::requestResults(const QString& sessionId, const QString& questionId,
                                               ResultsCompletion completion)
{
    std::function<void()> answer;
    {
        const std::lock_guard lock(m_mutex);
        m_resultsRequests.append({sessionId, questionId});
        // The record is copied when the request arrives, so a later setRecord() does not alter an
        // answer already held or queued.
        answer = [completion = std::move(completion), record = m_record] { completion(record); };
        if (m_holdNext) {
            // The hold covers one request; the one after it is answered normally.
            m_holdNext = false;
            // There is a single slot, so release one answer before holding another. A held answer
            // is not in pendingCompletions() until it is released.
            m_held = std::move(answer);
            return;
        }
    }
    // Called after the lock's scope ends, because finish() locks the same non-recursive mutex and
    // would deadlock inside it.
    finish(std::move(answer));
}

void ScriptedGatewayWebService::setMultipleChoiceCorrectAnswer(const QString& sessionId,
                                                               const ZRResultsQuestion& resultsQuestion,
                                                               SaveCompletion completion)
{
    save(QStringLiteral("multipleChoice"), sessionId, resultsQuestion, std::move(completion));
}

void ScriptedGatewayWebService::setHotSpotCorrectAnswer(const QString& sessionId,
                                                        const ZRResultsQuestion& resultsQuestion,
                                                        SaveCompletion completion)
{
    save(QStringLiteral("hotSpot"), sessionId, resultsQuestion, std::move(completion));
}

void ScriptedGatewayWebService::setNumericCorrectAnswer(const QString& sessionId,
                                                        const ZRResultsQuestion& resultsQuestion,
                                                        SaveCompletion completion)
{
    save(QStringLiteral("numeric"), sessionId, resultsQuestion, std::move(completion));
}

void ScriptedGatewayWebService::setShortAnswerCorrectAnswer(const QString& sessionId,
                                                            const ZRResultsQuestion& resultsQuestion,
                                                            SaveCompletion completion)
{
    save(QStringLiteral("shortAnswer"), sessionId, resultsQuestion, std::move(completion));
}

void ScriptedGatewayWebService::setRecord(const std::optional<ZRResultsQuestion>& record)
{
    const std::lock_guard lock(m_mutex);
    m_record = record;
}

void ScriptedGatewayWebService::setSavesSucceed(bool succeed)
{
    const std::lock_guard lock(m_mutex);
    m_savesSucceed = succeed;
}

void ScriptedGatewayWebService::holdNextResults()
{
    const std::lock_guard lock(m_mutex);
    m_holdNext = true;
}

void ScriptedGatewayWebService::releaseHeldResults()
{
    std::function<void()> held;
    {
        const std::lock_guard lock(m_mutex);
        held = std::move(m_held);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly; a
        // second release then finds nothing to run.
        m_held = nullptr;
    }
    // Releasing with nothing held does nothing, and a hold that has not yet met a request stays
    // armed.
    if (held)
        finish(std::move(held));
}

QList<ScriptedGatewayWebService::ResultsRequest> ScriptedGatewayWebService::resultsRequests() const
{
    const std::lock_guard lock(m_mutex);
    return m_resultsRequests;
}

QList<ScriptedGatewayWebService::Save> ScriptedGatewayWebService::saves() const
{
    const std::lock_guard lock(m_mutex);
    return m_saves;
}

int ScriptedGatewayWebService::pendingCompletions() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending;
}

void ScriptedGatewayWebService::save(const QString& kind, const QString& sessionId, const ZRResultsQuestion& record,
                                     SaveCompletion completion)
{
    bool succeed = false;
    {
        const std::lock_guard lock(m_mutex);
        // Recorded at the call, before the completion runs and even when saves are set to fail.
        m_saves.append({kind, sessionId, record});
        // The outcome is fixed here under the lock, so changing it later affects only later saves.
        succeed = m_savesSucceed;
    }
    finish([completion = std::move(completion), succeed] { completion(succeed); });
}

void ScriptedGatewayWebService::finish(std::function<void()> completion)
{
    {
        const std::lock_guard lock(m_mutex);
        // Counted before it is queued, so a test that polls pendingCompletions() cannot read zero
        // while this one is still to run.
        ++m_pending;
    }
    m_queue.async([this, completion = std::move(completion)] {
        // Runs without the lock, so the completion may call back into this object.
        if (completion)
            completion();
        const std::lock_guard lock(m_mutex);
        // Lowered only after the completion has returned: a count of zero means that the queued
        // completions have finished, not merely started.
        --m_pending;
    });
}
