/*
 * Answers a request to create a session with a failure: it logs, builds a polling error, and
 * queues the completion with no session and that error. The logger and queue are held by reference
 * and must outlive the object.
 */
#include "ZKWebService/ZRMobileResponsesWebService.h"

#include "Foundation/Dispatch.h"

#include <QCoreApplication>

ZRMobileResponsesWebService::ZRMobileResponsesWebService(ZRLoggerProtocol& logger)
    : ZRMobileResponsesWebService(logger, Dispatch::global())
{
}

ZRMobileResponsesWebService::ZRMobileResponsesWebService(ZRLoggerProtocol& logger, DispatchQueue& completionQueue)
    : m_logger(logger)
    , m_completionQueue(completionQueue)
{
}

ZRMobileResponsesWebService& ZRMobileResponsesWebService::sharedInstance()
{
    static ZRMobileResponsesWebService service;
    return service;
}

void ZRMobileResponsesWebService::createSession(CreateSessionCompletion completion)
{
    m_logger.log(QStringLiteral("Unable to start a session: the mobile-responses service is not reachable"),
                 QStringLiteral("ZRMobileResponsesWebService"), ZRLogLevel::error);
    // Built before queueing, so the message is translated on the calling thread and in the
    // language active at the call; the task carries its own copy.
    const ZRServiceError error = ZRServiceError::polling(
        ZRServiceErrorCode::serviceUnreachable,
        QCoreApplication::translate("ZRMobileResponsesWebService", "The mobile-responses service is not reachable.",
                                    "error message"));
    m_completionQueue.async([completion = std::move(completion), error] {
        // An empty completion is skipped, as calling it would throw.
        if (completion)
            completion(std::nullopt, error);
    });
}
