/*
 * Answers every gateway request with a failure, without any network traffic. Each request logs an
 * error on the calling thread, then queues its completion with false or no record. The four
 * correct-answer setters share failSave and differ only in the kind they name.
 */
#include "ZKWebService/ZRGatewayAPIWebService.h"

#include "Foundation/Dispatch.h"

namespace {

const QString kSource = QStringLiteral("ZRGatewayAPIWebService");

} // namespace

ZRGatewayAPIWebService::ZRGatewayAPIWebService(ZRLoggerProtocol& logger)
    : ZRGatewayAPIWebService(logger, Dispatch::global())
{
}

// Both references are kept for the object's lifetime, so the logger and the queue must outlive it.
// Passing a queue here lets the caller choose where completions run; the other constructor uses
// the global one.
ZRGatewayAPIWebService::ZRGatewayAPIWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue)
    : m_logger(logger)
    , m_completionQueue(completionQueue)
{
}

ZRGatewayAPIWebService& ZRGatewayAPIWebService::sharedInstance()
{
    static ZRGatewayAPIWebService service;
    return service;
}

void ZRGatewayAPIWebService::sendFeedback(const QString&, const QString& product, FeedbackCompletion completion)
{
    // Only the product goes into the log; the feedback text is left unnamed and is not used.
    m_logger.log(QStringLiteral("Feedback from ") + product + QStringLiteral(" not sent: no service is available"),
                 kSource, ZRLogLevel::error);
    // The completion is moved into the task because the parameter is gone once this method
    // returns.
    m_completionQueue.async([completion = std::move(completion)] {
        if (completion)
            completion(false);
    });
}

void ZRGatewayAPIWebService::requestResults(const QString&, const QString&, ResultsCompletion completion)
{
    m_logger.log(QStringLiteral("Unable to request the question's results: the gateway service is not reachable"),
                 kSource, ZRLogLevel::error);
    m_completionQueue.async([completion = std::move(completion)] {
        // An empty optional means no record was obtained, which differs from a record without
        // answers.
        if (completion)
            completion(std::nullopt);
    });
}

void ZRGatewayAPIWebService::setMultipleChoiceCorrectAnswer(const QString&, const ZRResultsQuestion&,
                                                            SaveCompletion completion)
{
    // Neither the session nor the record is read; only the kind and the completion go on to
    // failSave.
    failSave(QStringLiteral("multiple-choice"), std::move(completion));
}

void ZRGatewayAPIWebService::setHotSpotCorrectAnswer(const QString&, const ZRResultsQuestion&,
                                                     SaveCompletion completion)
{
    failSave(QStringLiteral("hot-spot"), std::move(completion));
}

void ZRGatewayAPIWebService::setNumericCorrectAnswer(const QString&, const ZRResultsQuestion&,
                                                     SaveCompletion completion)
{
    failSave(QStringLiteral("numeric"), std::move(completion));
}

void ZRGatewayAPIWebService::setShortAnswerCorrectAnswer(const QString&, const ZRResultsQuestion&,
                                                         SaveCompletion completion)
{
    failSave(QStringLiteral("short-answer"), std::move(completion));
}

// The kind serves the log message alone: "numeric" gives "Unable to save the numeric correct
// answer: ...". The completion gets the same false for each kind.
void ZRGatewayAPIWebService::failSave(const QString& kind, SaveCompletion completion)
{
    m_logger.log(QStringLiteral("Unable to save the %1 correct answer: the gateway service is not reachable").arg(kind),
                 kSource, ZRLogLevel::error);
    m_completionQueue.async([completion = std::move(completion)] {
        // Calling an empty std::function throws, so a caller may pass none and the failure is then
        // only logged.
        if (completion)
            completion(false);
    });
}
