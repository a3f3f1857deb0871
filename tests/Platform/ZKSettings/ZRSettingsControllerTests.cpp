#include "NotificationCenter.h"
#include "ZRSettingsController.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ZRSettingsControllerTests : public ::testing::Test {
protected:
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("Halcyra/Test.json")); }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
};

TEST_F(ZRSettingsControllerTests, DefaultsBeforeAnyChange)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    EXPECT_EQ(controller.softwareSettings().chartValueFormat(), ZRChartValueFormatType::percent);
    EXPECT_FALSE(controller.softwareSettings().useBulletsOnChart());
    EXPECT_TRUE(controller.softwareSettings().usePowerPointSockets());
    EXPECT_EQ(controller.systemSettings().powerPointSocketPort(), ZRSystemSettings::kDefaultPowerPointSocketPort);
    EXPECT_EQ(controller.systemSettings().webAddInIdentifier(), ZRSystemSettings::kDefaultWebAddInIdentifier);
}

TEST_F(ZRSettingsControllerTests, ChangesPersistInAnOwnerOnlyFile)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        controller.softwareSettings().setChartValueFormat(ZRChartValueFormatType::count);
        controller.softwareSettings().setUseBulletsOnChart(true);
        controller.systemSettings().setPowerPointSocketPort(40001);
        controller.systemSettings().setWebAddInIdentifier(QStringLiteral("org.example.port"));
    }
    EXPECT_EQ(QFile::permissions(settingsPath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().chartValueFormat(), ZRChartValueFormatType::count);
    EXPECT_TRUE(reloaded.softwareSettings().useBulletsOnChart());
    EXPECT_EQ(reloaded.systemSettings().powerPointSocketPort(), 40001);
    EXPECT_EQ(reloaded.systemSettings().webAddInIdentifier(), QStringLiteral("org.example.port"));
}

TEST_F(ZRSettingsControllerTests, SavedCookiesAreAbsentUntilSetAndAbsentAgainWhenCleared)
{
    const auto reload = [this] {
        auto controller = std::make_unique<ZRSettingsController>(m_center);
        controller->setSettingsFilePath(settingsPath());
        controller->loadSettings();
        return controller;
    };
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    EXPECT_FALSE(controller.systemSettings().savedCookies());

    controller.systemSettings().setSavedCookies(QStringList{});
    EXPECT_EQ(reload()->systemSettings().savedCookies(), QStringList{});
    controller.systemSettings().setSavedCookies(QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")});
    EXPECT_EQ(reload()->systemSettings().savedCookies(), (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
    controller.systemSettings().setSavedCookies(std::nullopt);
    EXPECT_FALSE(reload()->systemSettings().savedCookies());
}

TEST_F(ZRSettingsControllerTests, ChangeNotifiesOnlyWhenTheValueChanges)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    QStringList changes;
    auto token = m_center.addObserver(kNotificationSettingChanged, [&](const Notification& notification) {
        changes << notification.userInfo().value(QStringLiteral("group")).toString() + u'.'
                + notification.userInfo().value(QStringLiteral("key")).toString();
    });

    controller.softwareSettings().setUsePowerPointSockets(false);
    controller.softwareSettings().setUsePowerPointSockets(false);
    controller.systemSettings().setPowerPointSocketPort(1234);

    EXPECT_EQ(changes, (QStringList{QStringLiteral("software.usePowerPointSockets"), QStringLiteral("system.powerPointSocketPort")}));
}

TEST_F(ZRSettingsControllerTests, CorruptFileGivesDefaults)
{
    ZRSettingsController writer(m_center);
    writer.setSettingsFilePath(settingsPath());
    writer.systemSettings().setPowerPointSocketPort(999);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();

    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    EXPECT_FALSE(controller.loadSettings());
    EXPECT_EQ(controller.systemSettings().powerPointSocketPort(), ZRSystemSettings::kDefaultPowerPointSocketPort);
}

TEST_F(ZRSettingsControllerTests, SignInAndUpdateSettingsPersist)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        EXPECT_FALSE(controller.softwareSettings().storedUpdateVersion());
        EXPECT_TRUE(controller.softwareSettings().checkForUpdatesOnSignIn());
        EXPECT_FALSE(controller.softwareSettings().clickerSupportEnabled());
        controller.softwareSettings().setStoredUpdateVersion(QStringLiteral("2.1.0"));
        controller.softwareSettings().setClickerSupportEnabled(true);
        controller.systemSettings().setCookies({QStringLiteral("a=1"), QStringLiteral("b=2")});
        controller.systemSettings().setRegion(QStringLiteral("eu"));
    }
    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().storedUpdateVersion(), QStringLiteral("2.1.0"));
    EXPECT_TRUE(reloaded.softwareSettings().clickerSupportEnabled());
    EXPECT_EQ(reloaded.systemSettings().cookies(), (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
    EXPECT_EQ(reloaded.systemSettings().region(), QStringLiteral("eu"));

    reloaded.softwareSettings().setStoredUpdateVersion(std::nullopt);
    EXPECT_FALSE(reloaded.softwareSettings().storedUpdateVersion());
}

TEST_F(ZRSettingsControllerTests, ColoursSurviveTheFileAndBadEntriesAreDropped)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        controller.softwareSettings().setDefinedColors({QColor(10, 20, 30, 40)});
        controller.softwareSettings().setDefinedGradientColors({{QColor(1, 2, 3), QColor(4, 5, 6)}, {std::nullopt, std::nullopt}});
        controller.setValue(QStringLiteral("software"), QStringLiteral("definedWordCloudColors"),
                           QStringList{QStringLiteral("#102030"), QStringLiteral("not a colour")});
    }
    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().definedColors(), QList<QColor>{QColor(10, 20, 30, 40)});
    EXPECT_EQ(reloaded.softwareSettings().definedGradientColors(),
              (QList<ZRGradientColor>{{QColor(1, 2, 3), QColor(4, 5, 6)}, {std::nullopt, std::nullopt}}));
    EXPECT_EQ(reloaded.softwareSettings().definedWordCloudColors(), QList<QColor>{QColor(0x10, 0x20, 0x30)});
}

} // namespace
