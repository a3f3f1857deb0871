/*
 * Checks that a screenshot upload without a polling service still calls its completion, with no
 * address, and logs an error.
 */
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKPolling/ZRPollingSession.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

#include <QTest>

#include <atomic>

namespace {

TEST(ZRPollingSession, ScreenshotUploadReportsNoAddressWithoutService)
{
    RecordingLogger logger;
    WorkerDispatchQueue queue(QStringLiteral("completions"));
    std::atomic_int calls = 0;
    // Starts as true, so the false expected below can only come from the completion.
    std::atomic_bool gotAddress = true;
    ZRPollingSession::generateAndUploadScreenshot(
        nullptr,
        [&](const std::optional<QString>& address) {
            // Stored before the counter rises, so the wait on the counter also covers this value.
            gotAddress = address.has_value();
            ++calls;
        },
        logger, queue);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.load() == 1; }, 2000));
    EXPECT_FALSE(gotAddress.load());
    EXPECT_TRUE(logger.contains(QStringLiteral("Unable to upload the screenshot: the polling service is not reachable"),
                                QStringLiteral("ZRPollingSession"), ZRLogLevel::error));
}

} // namespace
