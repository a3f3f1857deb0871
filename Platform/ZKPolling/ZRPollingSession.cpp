/*
 * Answers a screenshot request with a logged error and an empty result, leaving the window unused;
 * the short overload supplies the shared logger and the global queue.
 */
#include "ZKPolling/ZRPollingSession.h"

#include "Foundation/Dispatch.h"

#include <utility>

void ZRPollingSession::generateAndUploadScreenshot(QWindow* view, ScreenshotCompletion completion)
{
    generateAndUploadScreenshot(view, std::move(completion), ZRLogger::sharedLogger(), Dispatch::global());
}

void ZRPollingSession::generateAndUploadScreenshot(QWindow*, ScreenshotCompletion completion, ZRLoggerProtocol& logger,
                                                   DispatchQueue& completionQueue)
{
    logger.log(QStringLiteral("Unable to upload the screenshot: the polling service is not reachable"),
               QStringLiteral("ZRPollingSession"), ZRLogLevel::error);
    // An empty completion is skipped, since calling an empty std::function throws.
    if (completion)
        completionQueue.async([completion = std::move(completion)] { completion(std::nullopt); });
}
