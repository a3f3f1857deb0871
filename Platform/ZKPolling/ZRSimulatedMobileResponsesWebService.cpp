/*
 * Passes session calls through to the wrapped client and replaces just the connection count while
 * simulated polling runs. It keeps references to both and no state of its own, so both must
 * outlive it.
 */
#include "ZKPolling/ZRSimulatedMobileResponsesWebService.h"

#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"

ZRSimulatedMobileResponsesWebService::ZRSimulatedMobileResponsesWebService(ZRMobileResponsesWebServiceProtocol& service,
                                                                           const ZRSimulatedPolling& simulated)
    : m_service(service)
    , m_simulated(simulated)
{
}

ZRSimulatedMobileResponsesWebService& ZRSimulatedMobileResponsesWebService::sharedInstance()
{
    static ZRSimulatedMobileResponsesWebService service(ZRMobileResponsesWebService::sharedInstance(),
                                                        ZRSimulatedPolling::sharedInstance());
    return service;
}

int ZRSimulatedMobileResponsesWebService::connectionCount() const
{
    // The two simulated calls lock separately; if polling stops between them, the count is 0 for
    // that call.
    return m_simulated.isRunning() ? m_simulated.connectedCount() : m_service.connectionCount();
}

void ZRSimulatedMobileResponsesWebService::createSession(CreateSessionCompletion completion)
{
    m_service.createSession(std::move(completion));
}
