/*
 * Checks the update check and its window when no update server can be reached. One test drives the
 * updater directly with a callback and a recording logger. The others open the window from its
 * storyboard, take the update view controller out of it, and either hand it a product or let its
 * own check fail. Each window test registers the storyboard before looking it up by name.
 */
#include "AppKit/Storyboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"
#include "ZKUI/ZRModalWindowController.h"
#include "support/RecordingLogger.h"
#include "support/WindowCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(ZRSoftwareUpdateTests, OfflineCheckFailsAndFindsNoUpdate)
{
    RecordingLogger logger;
    ZRSoftwareUpdater updater(QStringLiteral("/updates"), logger);
    std::optional<ZRSoftwareUpdateStatus> status;

    // The status is compared right after this call with no event loop run in between, so the
    // callback has to run before checkForUpdate() returns; a status still empty would not equal
    // checkFailed.
    updater.checkForUpdate(ZRServerProductVersion(QStringLiteral("1.0.0")),
                           [&](ZRSoftwareUpdateStatus reported) { status = reported; });

    EXPECT_EQ(status, ZRSoftwareUpdateStatus::checkFailed);
    EXPECT_FALSE(updater.availableUpdate());
    EXPECT_TRUE(logger.contains(QStringLiteral("Update check failed: the update server cannot be reached")));
}

TEST(ZRSoftwareUpdateTests, UpdateWindowShowsTheUpdateOrWhyThereIsNone)
{
    registerSoftwareUpdateStoryboard(QStringLiteral("/updates"));
    auto window = controllerCast<ZRModalWindowController>(
        Storyboard::named(kSoftwareUpdateStoryboardName).instantiateInitialController());
    // ASSERT stops the test on a failed cast, since the next line dereferences the window.
    ASSERT_TRUE(window);
    auto* update = qobject_cast<ZRUpdateViewController*>(window->contentViewController());
    ASSERT_TRUE(update);

    update->setServerProduct(ZRServerProduct{QStringLiteral("Corvina"), QStringLiteral("2.0")});
    update->showAvailableUpdate();
    EXPECT_EQ(update->statusText(), QStringLiteral("Corvina 2.0 is available."));

    // Runs on the controller that has just announced 2.0, so the failure text has to replace the
    // earlier one.
    update->checkForUpdates();
    EXPECT_EQ(update->statusText(),
              QStringLiteral("Unable to check for updates: the update server cannot be reached."));
}

struct UpdateWindowCase {
    const char* name;
    // A value selects the announcement of that product, an empty one the failed check.
    std::optional<ZRServerProduct> product;
};

class ZRUpdateWindowLookTests : public ::testing::TestWithParam<UpdateWindowCase>
{};

TEST_P(ZRUpdateWindowLookTests, OpensCentredOnTheScreenWithTheWholeText)
{
    registerSoftwareUpdateStoryboard(QStringLiteral("/updates"));
    auto window = controllerCast<ZRModalWindowController>(
        Storyboard::named(kSoftwareUpdateStoryboardName).instantiateInitialController());
    ASSERT_TRUE(window);
    auto* update = qobject_cast<ZRUpdateViewController*>(window->contentViewController());
    ASSERT_TRUE(update);
    update->setServerProduct(GetParam().product);
    if (GetParam().product)
        update->showAvailableUpdate();
    else
        update->checkForUpdates();

    // The text is set before the window is shown, so size and position are judged with the final
    // wording.
    window->show();

    checkShownWindow(window->window());
    expectCentred(window->window());
}

// The name field becomes the suffix of the test's name, so it has to be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ZRUpdateWindowLookTests,
    ::testing::Values(UpdateWindowCase{"available", ZRServerProduct{QStringLiteral("Corvina"), QStringLiteral("2.0")}},
                      UpdateWindowCase{"checkFailed", std::nullopt}),
    [](const ::testing::TestParamInfo<UpdateWindowCase>& info) { return std::string(info.param.name); });

} // namespace
