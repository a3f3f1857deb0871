#pragma once

#include <QString>

#include <functional>

// The gateway web service.
class ZRGatewayAPIWebServiceProtocol
{
public:
    using FeedbackCompletion = std::function<void(bool sent)>;

    virtual ~ZRGatewayAPIWebServiceProtocol() = default;

    // Sends a feedback text tagged with the product string. completion runs once, on any
    // thread, when the request is over; sent tells whether the service took the text.
    virtual void sendFeedback(const QString& feedback, const QString& product, FeedbackCompletion completion) = 0;
};
