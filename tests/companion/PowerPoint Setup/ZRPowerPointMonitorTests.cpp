/*
 * Checks when a workspace activation leads to a PowerPoint notification, and which running
 * applications count as the configured PowerPoint. A test builds a monitor on the fake workspace
 * and activates an application there; on a match the monitor posts to m_center, where the
 * fixture's observer raises m_posts. The match is also tested directly through
 * isCompatibleVersionOfPowerPoint, against a bundle written to a temporary folder and named in the
 * settings. The monitor has to be alive at the moment of the activation for anything to be
 * counted.
 */
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRRunningApplicationPowerPoint.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/FakeApplicationBundle.h"
#include "support/FakeWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The capital P matters: the IdentifierInOtherCase row differs from this value only there and must
// not match.
const QString kIdentifier = QStringLiteral("com.microsoft.Powerpoint");

class ZRPowerPointMonitorTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json")));
        m_bundle = m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
        ASSERT_TRUE(writeFakeApplicationBundle(m_bundle, kIdentifier, QStringLiteral("Microsoft PowerPoint"),
                                               QStringLiteral("16.1")));
        m_settings.systemSettings().setPowerPointApplicationPath(m_bundle);
        m_token =
            m_center.addObserver(kNotificationPowerPointDidBecomeActive, [this](const Notification&) { ++m_posts; });
    }

    // Describes the application as running from the very bundle that SetUp put into the settings,
    // so both identifier and location agree with the installed one.
    ZRRunningApplication powerPoint() const
    {
        return {kIdentifier, QUrl::fromLocalFile(m_bundle), QStringLiteral("PowerPoint")};
    }

    QTemporaryDir m_folder;
    QString m_bundle;
    // Declaration order matters: the settings are built on the centre and the utility on the
    // settings, so each is destroyed before what it refers to.
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
    ZRPowerPointUtility m_utility{m_settings.systemSettings()};
    FakeWorkspace m_workspace;
    // Comes after m_center, so the token is destroyed before the centre that issued it.
    ObserverToken m_token;
    int m_posts = 0;
};

TEST_F(ZRPowerPointMonitorTests, EachActivationOfPowerPointPostsOnce)
{
    ZRPowerPointMonitor monitor(m_workspace, m_utility, m_center);
    m_workspace.activate(powerPoint());
    m_workspace.activate(powerPoint());
    EXPECT_EQ(m_posts, 2);
}

TEST_F(ZRPowerPointMonitorTests, OtherApplicationsAndOtherObjectsPostNothing)
{
    ZRPowerPointMonitor monitor(m_workspace, m_utility, m_center);
    m_workspace.activate(
        {QStringLiteral("com.example.Editor"), QUrl::fromLocalFile(QStringLiteral("/Applications/Editor.app")), {}});
    // Same notification name as a real activation, but with a string as its object, then below
    // with no object at all. The monitor has to check the object's type before using it.
    m_workspace.notificationCenter().post(NotificationName<QString>(kWorkspaceDidActivateApplicationNotification),
                                          QStringLiteral("not an application"));
    m_workspace.notificationCenter().post(NotificationName<void>(kWorkspaceDidActivateApplicationNotification));
    EXPECT_EQ(m_posts, 0);
}

TEST_F(ZRPowerPointMonitorTests, DestroyedMonitorPostsNothing)
{
    {
        // The inner scope destroys the monitor before the activation, so a handler left registered
        // would show up as a post.
        ZRPowerPointMonitor monitor(m_workspace, m_utility, m_center);
    }
    m_workspace.activate(powerPoint());
    EXPECT_EQ(m_posts, 0);
}

TEST_F(ZRPowerPointMonitorTests, WithoutAnInstalledPowerPointNothingIsPosted)
{
    // Nothing is ever written at this path. The activated application still has the right
    // identifier, so the configured bundle's absence alone has to stop the post.
    m_settings.systemSettings().setPowerPointApplicationPath(m_folder.filePath(QStringLiteral("Gone.app")));
    ZRPowerPointMonitor monitor(m_workspace, m_utility, m_center);
    m_workspace.activate(powerPoint());
    EXPECT_EQ(m_posts, 0);
}

struct CompatibilityCase {
    const char* name;
    QString identifier;
    // Read only when hasBundleURL is true; in the NoBundleURL row its value has no effect.
    bool sameBundle;
    bool hasBundleURL;
    bool compatible;
};

class CompatibilityTests : public ZRPowerPointMonitorTests, public ::testing::WithParamInterface<CompatibilityCase>
{};

TEST_P(CompatibilityTests, SameIdentifierAndSameBundleOnly)
{
    const CompatibilityCase& c = GetParam();
    // Starts without a bundle URL, which is filled in only if the row asks for one. For
    // SecondCopyElsewhere the URL becomes Copy/Microsoft PowerPoint.app: same file name, other
    // folder, so comparing names alone would wrongly match.
    ZRRunningApplication application{c.identifier, std::nullopt, {}};
    if (c.hasBundleURL)
        application.bundleURL = QUrl::fromLocalFile(
            c.sameBundle ? m_bundle : m_folder.filePath(QStringLiteral("Copy/Microsoft PowerPoint.app")));
    EXPECT_EQ(isCompatibleVersionOfPowerPoint(application, m_utility), c.compatible);
}

// The first row matches in everything, and each later row changes one thing, so a failure points
// at a single condition. The lambda at the end turns the row's name into the test name, which must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Applications, CompatibilityTests,
    ::testing::Values(CompatibilityCase{"TheInstalledOne", kIdentifier, true, true, true},
                      CompatibilityCase{"SecondCopyElsewhere", kIdentifier, false, true, false},
                      CompatibilityCase{"NoBundleURL", kIdentifier, true, false, false},
                      CompatibilityCase{"OtherIdentifier", QStringLiteral("com.microsoft.Word"), true, true, false},
                      CompatibilityCase{"IdentifierInOtherCase", QStringLiteral("com.microsoft.powerpoint"), true, true,
                                        false}),
    [](const ::testing::TestParamInfo<CompatibilityCase>& info) { return std::string(info.param.name); });

// Both sides lack an identifier and share the same path, so a plain comparison would find them
// equal. The result must still be false.
TEST_F(ZRPowerPointMonitorTests, InstalledBundleWithoutIdentifierMatchesNothing)
{
    const QString bare = m_folder.filePath(QStringLiteral("Bare.app"));
    ASSERT_TRUE(writeFakeApplicationBundle(bare, QString(), QStringLiteral("Bare"), QStringLiteral("16")));
    m_settings.systemSettings().setPowerPointApplicationPath(bare);
    EXPECT_FALSE(isCompatibleVersionOfPowerPoint({QString(), QUrl::fromLocalFile(bare), {}}, m_utility));
}

} // namespace
