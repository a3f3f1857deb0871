#pragma once

#include "ZKDataObjects/ZRLogger.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"

class DispatchQueue;

// The mobile-responses session client (stand-in). There is no service to reach: no session is
// ever connected (current, recent session and question none, count 0), and creating one is
// logged at level 3 and fails with kPollingServiceErrorDomain / serviceUnreachable on the
// completion queue. A simulated session is not a session at the service and changes none of
// this. Callable from any thread.
class ZRMobileResponsesWebService final : public ZRMobileResponsesWebServiceProtocol
{
public:
    explicit ZRMobileResponsesWebService(ZRLoggerProtocol& logger = ZRLogger::sharedLogger());
    ZRMobileResponsesWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue);
    ZRMobileResponsesWebService(const ZRMobileResponsesWebService&) = delete;
    ZRMobileResponsesWebService& operator=(const ZRMobileResponsesWebService&) = delete;

    static ZRMobileResponsesWebService& sharedInstance();

    std::optional<ZRVXSession> currentSession() const override { return std::nullopt; }
    std::optional<ZRVXQuestion> currentQuestion() const override { return std::nullopt; }
    std::optional<ZRVXSession> recentSession() const override { return std::nullopt; }
    int connectionCount() const override { return 0; }

    void createSession(CreateSessionCompletion completion) override;

private:
    ZRLoggerProtocol& m_logger;
    DispatchQueue& m_completionQueue;
};
