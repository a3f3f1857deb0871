#include "RecordingLogger.h"
#include "ZRRemotePollController.h"
#include "ZRRemotePollControllerDelegate.h"

#include <gtest/gtest.h>

namespace {

class RecordingDelegate final : public ZRRemotePollControllerDelegate
{
public:
    void remotePollExited() override { reports << QStringLiteral("exited"); }
    void mobileResponsesConnectionError() override { reports << QStringLiteral("connectionError"); }
    void displayError(const QString& message) override { reports << message; }

    QStringList reports;
};

TEST(ZRRemotePollControllerTests, StartingReportsThatThereIsNoReceiver)
{
    RecordingLogger logger;
    RecordingDelegate delegate;
    ZRRemotePollController controller(logger);
    controller.setDelegate(&delegate);

    controller.startRemotePolling();

    EXPECT_EQ(delegate.reports, QStringList{QStringLiteral("No clicker receiver was found.")});
    EXPECT_FALSE(controller.reconnect());
    EXPECT_EQ(logger.entries().size(), 2);
}

} // namespace
