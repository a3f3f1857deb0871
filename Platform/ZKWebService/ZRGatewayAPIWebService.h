#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKWebService/ZRGatewayAPIWebServiceProtocol.h"

class DispatchQueue;

// The gateway client (stand-in). There is no service to reach: the course list is empty, and
// every request is logged at level 3 and reported as failed (no record, not saved, not sent)
// on the completion queue.
class ZRGatewayAPIWebService final : public ZRGatewayAPIWebServiceProtocol
{
public:
    explicit ZRGatewayAPIWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRGatewayAPIWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue);

    static ZRGatewayAPIWebService& sharedInstance();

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

private:
    void failSave(const QString& kind, SaveCompletion completion);

    ZRLoggerProtocol& m_logger;
    DispatchQueue& m_completionQueue;
};
