#include "RecordingLogger.h"
#include "Storyboard.h"
#include "ZRModalWindowController.h"
#include "ZRSoftwareUpdateStoryboard.h"
#include "ZRSoftwareUpdater.h"
#include "ZRUpdateViewController.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRSoftwareUpdateTests, OfflineCheckFailsAndFindsNoUpdate)
{
    RecordingLogger logger;
    ZRSoftwareUpdater updater(QStringLiteral("/updates"), logger);
    std::optional<ZRSoftwareUpdateStatus> status;

    updater.checkForUpdate(ZRServerProductVersion(QStringLiteral("1.0.0")), [&](ZRSoftwareUpdateStatus reported) { status = reported; });

    EXPECT_EQ(status, ZRSoftwareUpdateStatus::checkFailed);
    EXPECT_FALSE(updater.availableUpdate());
    EXPECT_TRUE(logger.contains(QStringLiteral("Update check failed: the update server cannot be reached")));
}

TEST(ZRSoftwareUpdateTests, UpdateWindowShowsTheUpdateOrWhyThereIsNone)
{
    registerSoftwareUpdateStoryboard(QStringLiteral("/updates"));
    auto window = controllerCast<ZRModalWindowController>(Storyboard::named(kSoftwareUpdateStoryboardName).instantiateInitialController());
    ASSERT_TRUE(window);
    auto* update = qobject_cast<ZRUpdateViewController*>(window->contentViewController());
    ASSERT_TRUE(update);

    update->setServerProduct(ZRServerProduct{QStringLiteral("Corvina"), QStringLiteral("2.0")});
    update->showAvailableUpdate();
    EXPECT_EQ(update->statusText(), QStringLiteral("Corvina 2.0 is available."));

    update->checkForUpdates();
    EXPECT_EQ(update->statusText(), QStringLiteral("Unable to check for updates: the update server cannot be reached."));
}

} // namespace
