#pragma once

#include "Foundation/WorkerDispatchQueue.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"

#include <QList>
#include <QString>

#include <mutex>
#include <optional>

// A gateway client that answers results requests with a record the test sets and keeps every
// record sent back with a correct answer. Completions run on a worker thread of its own, as a
// real client's do; a held request waits until the test releases it.
class ScriptedGatewayWebService final : public ZRGatewayAPIWebServiceProtocol
{
public:
    struct ResultsRequest {
        QString sessionId;
        QString questionId;
    };
    struct Save {
        // "multipleChoice", "hotSpot", "numeric" or "shortAnswer".
        QString kind;
        QString sessionId;
        ZRResultsQuestion record;
    };

    ~ScriptedGatewayWebService() override;

    void sendFeedback(const QString& feedback, const QString& product, FeedbackCompletion completion) override;
    QList<ZRServerCourse> courses() const override { return {}; }
    void requestResults(const QString& sessionId, const QString& questionId, ResultsCompletion completion) override;
    void setMultipleChoiceCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                        SaveCompletion completion) override;
    void setHotSpotCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                 SaveCompletion completion) override;
    void setNumericCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                 SaveCompletion completion) override;
    void setShortAnswerCorrectAnswer(const QString& sessionId, const ZRResultsQuestion& resultsQuestion,
                                     SaveCompletion completion) override;

    // What the next results requests answer (none: no record), and whether saves succeed.
    void setRecord(const std::optional<ZRResultsQuestion>& record);
    void setSavesSucceed(bool succeed);
    // Keeps the next results request's answer until releaseHeldResults().
    void holdNextResults();
    void releaseHeldResults();

    QList<ResultsRequest> resultsRequests() const;
    QList<Save> saves() const;
    // Completions not yet run.
    int pendingCompletions() const;

private:
    void save(const QString& kind, const QString& sessionId, const ZRResultsQuestion& record,
              SaveCompletion completion);
    void finish(std::function<void()> completion);

    mutable std::mutex m_mutex;
    std::optional<ZRResultsQuestion> m_record;
    bool m_savesSucceed = true;
    bool m_holdNext = false;
    std::function<void()> m_held;
    QList<ResultsRequest> m_resultsRequests;
    QList<Save> m_saves;
    int m_pending = 0;
    // Last: it ends before what its completions use.
    WorkerDispatchQueue m_queue{QStringLiteral("scripted gateway")};
};
