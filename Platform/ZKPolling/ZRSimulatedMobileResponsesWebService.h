#pragma once

#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"

class ZRSimulatedPolling;

// The session client as the presenter sees it: the service's answers, except that while
// simulated polling runs its online participants count as connected. Callable from any thread.
class ZRSimulatedMobileResponsesWebService final : public ZRMobileResponsesWebServiceProtocol
{
public:
    ZRSimulatedMobileResponsesWebService(ZRMobileResponsesWebServiceProtocol& service,
                                         const ZRSimulatedPolling& simulated);
    ZRSimulatedMobileResponsesWebService(const ZRSimulatedMobileResponsesWebService&) = delete;
    ZRSimulatedMobileResponsesWebService& operator=(const ZRSimulatedMobileResponsesWebService&) = delete;

    // Over the shared session client and the shared simulated polling.
    static ZRSimulatedMobileResponsesWebService& sharedInstance();

    std::optional<ZRVXSession> currentSession() const override { return m_service.currentSession(); }
    std::optional<ZRVXQuestion> currentQuestion() const override { return m_service.currentQuestion(); }
    std::optional<ZRVXSession> recentSession() const override { return m_service.recentSession(); }
    int connectionCount() const override;

    void createSession(CreateSessionCompletion completion) override;

private:
    ZRMobileResponsesWebServiceProtocol& m_service;
    const ZRSimulatedPolling& m_simulated;
};
