/*
 * Checks that the workspace lists no running applications and that asking twice for its
 * notification center leaves one log entry about missing activation reports, not one per call.
 */
#include "AppKit/ZRWorkspace.h"
#include "Foundation/NotificationCenter.h"
#include "support/RecordingLogger.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRWorkspaceTests, ReportsNoApplicationsAndSaysSoOnce)
{
    RecordingLogger logger;
    ZRWorkspace workspace(logger);

    workspace.notificationCenter();
    workspace.notificationCenter();

    EXPECT_TRUE(workspace.runningApplications().isEmpty());
    ASSERT_EQ(logger.entries().size(), 1);
    EXPECT_EQ(logger.entries().first().message,
              QStringLiteral("Application activation is not reported on this system"));
}

} // namespace
