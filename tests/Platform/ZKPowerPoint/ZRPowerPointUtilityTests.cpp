/*
 * Checks how PowerPoint is found and described from the application folder named in the settings.
 * Three tests point the setting at a path in a temporary folder, as a full bundle, a missing one
 * or an empty one, and then question the utility; the last leaves the setting alone.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKPowerPoint/ZRPowerPointUtility.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/FakeApplicationBundle.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared: the settings need the center, and the utility
// needs the settings.
class ZRPowerPointUtilityTests : public ::testing::Test
{
protected:
    // Keeps the test's settings in the temporary folder, away from the user's own file.
    void SetUp() override { m_settings.setSettingsFilePath(m_folder.filePath(QStringLiteral("settings.json"))); }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
    ZRPowerPointUtility m_utility{m_settings.systemSettings()};
};

TEST_F(ZRPowerPointUtilityTests, BundleNamedInTheSettingsIsTheInstalledPowerPoint)
{
    const QString bundle = m_folder.filePath(QStringLiteral("Microsoft PowerPoint.app"));
    ASSERT_TRUE(writeFakeApplicationBundle(bundle, QStringLiteral("com.microsoft.Powerpoint"),
                                           QStringLiteral("PowerPoint Test"), QStringLiteral("16.78.3")));
    m_settings.systemSettings().setPowerPointApplicationPath(bundle);

    const auto installed = m_utility.installedApplication();
    ASSERT_TRUE(installed.has_value());
    EXPECT_EQ(installed->applicationPath, bundle);
    EXPECT_EQ(installed->bundleIdentifier, QStringLiteral("com.microsoft.Powerpoint"));
    EXPECT_TRUE(m_utility.isPowerPointInstalled());
    EXPECT_EQ(m_utility.applicationName(), QStringLiteral("PowerPoint Test"));
    EXPECT_EQ(m_utility.powerPointVersionString(), QStringLiteral("16.78.3"));
    // Only the leading number counts: "16.78.3" gives 16.
    EXPECT_EQ(m_utility.powerPointVersion(), 16);
}

TEST_F(ZRPowerPointUtilityTests, MissingBundleIsNotInstalled)
{
    m_settings.systemSettings().setPowerPointApplicationPath(m_folder.filePath(QStringLiteral("Nowhere.app")));

    EXPECT_FALSE(m_utility.installedApplication().has_value());
    EXPECT_FALSE(m_utility.isPowerPointInstalled());
    // With nothing installed there is still a usable name, and the version is 0.
    EXPECT_EQ(m_utility.applicationName(), QStringLiteral("Microsoft PowerPoint"));
    EXPECT_EQ(m_utility.powerPointVersion(), 0);
}

TEST_F(ZRPowerPointUtilityTests, BundleWithoutInfoFallsBackToItsFolderName)
{
    const QString bundle = m_folder.filePath(QStringLiteral("Other PowerPoint.app"));
    // An existing folder is enough to count as installed. Its name without ".app" stands in for
    // the missing one.
    ASSERT_TRUE(QDir().mkpath(bundle));
    m_settings.systemSettings().setPowerPointApplicationPath(bundle);

    EXPECT_TRUE(m_utility.isPowerPointInstalled());
    EXPECT_EQ(m_utility.applicationName(), QStringLiteral("Other PowerPoint"));
    EXPECT_EQ(m_utility.installedApplication()->bundleIdentifier, QString());
    EXPECT_EQ(m_utility.powerPointVersion(), 0);
}

TEST_F(ZRPowerPointUtilityTests, WithoutASettingTheUsualLocationIsUsed)
{
    // The outcome depends on the machine, so it is compared with the default folder's presence.
    EXPECT_EQ(m_utility.isPowerPointInstalled(), QDir(ZRPowerPointUtility::kDefaultApplicationPath).exists());
}

} // namespace
