#pragma once

#include "ZRGatewayAPIWebServiceProtocol.h"
#include "ZRLogger.h"

class DispatchQueue;

// The gateway client. There is no service to reach: every request is logged and reported as
// failed, on the completion queue.
class ZRGatewayAPIWebService final : public ZRGatewayAPIWebServiceProtocol
{
public:
    explicit ZRGatewayAPIWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRGatewayAPIWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue);

    static ZRGatewayAPIWebService& sharedInstance();

    void sendFeedback(const QString& feedback, const QString& product, FeedbackCompletion completion) override;

private:
    ZRLoggerProtocol& m_logger;
    DispatchQueue& m_completionQueue;
};
