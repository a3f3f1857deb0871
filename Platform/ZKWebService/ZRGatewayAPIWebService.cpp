#include "ZRGatewayAPIWebService.h"

#include "Dispatch.h"

ZRGatewayAPIWebService::ZRGatewayAPIWebService(ZRLoggerProtocol& logger)
    : ZRGatewayAPIWebService(logger, Dispatch::global())
{
}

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
    m_logger.log(QStringLiteral("Feedback from ") + product + QStringLiteral(" not sent: no service is available"),
                 QStringLiteral("ZRGatewayAPIWebService"), ZRLogLevel::error);
    m_completionQueue.async([completion = std::move(completion)] {
        if (completion)
            completion(false);
    });
}
