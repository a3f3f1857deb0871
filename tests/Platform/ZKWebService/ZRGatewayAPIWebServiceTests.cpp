#include "Dispatch.h"
#include "RecordingLogger.h"
#include "ZRGatewayAPIWebService.h"

#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

TEST(ZRGatewayAPIWebServiceTests, FeedbackIsReportedNotSentOffTheMainThread)
{
    RecordingLogger logger;
    ZRGatewayAPIWebService service(logger);
    std::atomic<int> calls = 0;
    std::atomic<bool> sent = true;
    std::atomic<bool> onMain = true;

    service.sendFeedback(QStringLiteral("Great"), QStringLiteral("Velamax dash Mac v 1.0.0"), [&](bool result) {
        sent = result;
        onMain = Dispatch::isMainThread();
        ++calls;
    });

    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.load() > 0; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(calls.load(), 1);
    EXPECT_FALSE(sent);
    EXPECT_FALSE(onMain);
    EXPECT_TRUE(logger.contains(QStringLiteral("Feedback from Velamax dash Mac v 1.0.0 not sent: no service is available"),
                                QStringLiteral("ZRGatewayAPIWebService"), ZRLogLevel::error));
}

} // namespace
