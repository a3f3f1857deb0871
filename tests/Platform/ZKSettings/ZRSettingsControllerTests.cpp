/*
 * Checks the settings controller against real files in a temporary folder: defaults, saving,
 * loading, change announcements and several controllers on one file. Setters save by themselves
 * unless saves are held, so most tests change values on one controller and then load the same path
 * into a fresh one, which can know them only from the file. Typed getters and setters cover normal
 * use, while setValue() stores raw values that the getters have to cope with. The path must be set
 * before a controller saves or loads.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsKeys.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps no controller of its own, because many tests need two or three, or need one to be gone
// before the file is read.
class ZRSettingsControllerTests : public ::testing::Test
{
protected:
    // The subfolder is not there in a new temporary folder, so the first save has to create it as
    // well.
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("Halcyra/Test.json")); }

    QTemporaryDir m_folder;
    NotificationCenter m_center;
};

TEST_F(ZRSettingsControllerTests, DefaultsBeforeAnyChange)
{
    // Nothing is loaded here and no file exists, so the getters answer from their built-in
    // defaults.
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
        // Its own block, so this controller is gone before the file is inspected. saveSettings()
        // is not called: the setters alone must have written the file.
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        controller.softwareSettings().setChartValueFormat(ZRChartValueFormatType::count);
        controller.softwareSettings().setUseBulletsOnChart(true);
        controller.systemSettings().setPowerPointSocketPort(40001);
        controller.systemSettings().setWebAddInIdentifier(QStringLiteral("org.example.port"));
    }
    // The current user's rights are reported beside the owner's, so both pairs appear. Group and
    // others must have none.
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
    // Gives a new controller that has read the file as it is now, so each check sees what was
    // stored, not what the writing controller remembers.
    const auto reload = [this] {
        auto controller = std::make_unique<ZRSettingsController>(m_center);
        controller->setSettingsFilePath(settingsPath());
        controller->loadSettings();
        return controller;
    };
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    EXPECT_FALSE(controller.systemSettings().savedCookies());

    // An empty list is a value of its own and must come back as an empty list, not as absent. The
    // two could easily be merged on the way through the file.
    controller.systemSettings().setSavedCookies(QStringList{});
    EXPECT_EQ(reload()->systemSettings().savedCookies(), QStringList{});
    controller.systemSettings().setSavedCookies(QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")});
    EXPECT_EQ(reload()->systemSettings().savedCookies(), (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")}));
    // Clearing has to reach the file as well: had the save kept the old entry, the reload would
    // still find the two cookies.
    controller.systemSettings().setSavedCookies(std::nullopt);
    EXPECT_FALSE(reload()->systemSettings().savedCookies());
}

TEST_F(ZRSettingsControllerTests, ChangeNotifiesOnlyWhenTheValueChanges)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    QStringList changes;
    // The observer notes group and key only, which is enough to count announcements and tell them
    // apart.
    auto token = m_center.addObserver(kNotificationSettingChanged, [&](const Notification& notification) {
        changes << notification.userInfo().value(QStringLiteral("group")).toString() + u'.'
                + notification.userInfo().value(QStringLiteral("key")).toString();
    });

    controller.softwareSettings().setUsePowerPointSockets(false);
    // The value is already false, so this call must stay silent; the expected list has one entry
    // for the two calls.
    controller.softwareSettings().setUsePowerPointSockets(false);
    controller.systemSettings().setPowerPointSocketPort(1234);

    EXPECT_EQ(
        changes,
        (QStringList{QStringLiteral("software.usePowerPointSockets"), QStringLiteral("system.powerPointSocketPort")}));
}

TEST_F(ZRSettingsControllerTests, CorruptFileGivesDefaults)
{
    ZRSettingsController writer(m_center);
    writer.setSettingsFilePath(settingsPath());
    // This save also creates the folder, without which the file below could not be opened for
    // writing.
    writer.systemSettings().setPowerPointSocketPort(999);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();

    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    // Loading reports the failure and leaves the defaults in place, so a caller can carry on with
    // a damaged file.
    EXPECT_FALSE(controller.loadSettings());
    EXPECT_EQ(controller.systemSettings().powerPointSocketPort(), ZRSystemSettings::kDefaultPowerPointSocketPort);
}

TEST_F(ZRSettingsControllerTests, SignInAndUpdateSettingsPersist)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        // No stored version is a state of its own, expressed by an empty optional and not by an
        // empty string.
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

    // The value was loaded from the file, and setting it to nothing must make the getter report it
    // as absent again.
    reloaded.softwareSettings().setStoredUpdateVersion(std::nullopt);
    EXPECT_FALSE(reloaded.softwareSettings().storedUpdateVersion());
}

TEST_F(ZRSettingsControllerTests, ColoursSurviveTheFileAndBadEntriesAreDropped)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        // The fourth number is the alpha value. It must survive too, so a colour cannot be stored
        // as red, green and blue alone.
        controller.softwareSettings().setDefinedColors({QColor(10, 20, 30, 40)});
        // The second pair has neither colour. It must come back as an empty pair in its place, not
        // vanish from the list.
        controller.softwareSettings().setDefinedGradientColors(
            {{QColor(1, 2, 3), QColor(4, 5, 6)}, {std::nullopt, std::nullopt}});
        // Goes round the typed setter, which takes colours, to get a text into the list that is
        // not one. On reading, "#102030" becomes (0x10, 0x20, 0x30) and the other entry is left
        // out.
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

TEST_F(ZRSettingsControllerTests, TwoProgramsOnOneFileKeepEachOthersChanges)
{
    ZRSettingsController presenter(m_center);
    presenter.setSettingsFilePath(settingsPath());
    ZRSettingsController companion(m_center);
    companion.setSettingsFilePath(settingsPath());
    // Creates the file, so that both controllers can load it and start from the same contents.
    presenter.systemSettings().setRegion(QStringLiteral("eu"));
    ASSERT_TRUE(presenter.loadSettings());
    ASSERT_TRUE(companion.loadSettings());

    presenter.softwareSettings().setCountdownTime(45);
    // The companion loaded before the countdown became 45 and still holds 30. Writing out its
    // whole state would undo the presenter's change, so a save may replace just what this
    // controller changed itself.
    companion.softwareSettings().setUseBulletsOnChart(true);
    presenter.softwareSettings().setClickerSupportEnabled(true);
    // A save without a change of its own. It must not put back the clicker switch, which the
    // companion still knows as off.
    companion.saveSettings();

    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().countdownTime(), 45);
    EXPECT_TRUE(reloaded.softwareSettings().useBulletsOnChart());
    EXPECT_TRUE(reloaded.softwareSettings().clickerSupportEnabled());
    EXPECT_EQ(reloaded.systemSettings().region(), QStringLiteral("eu"));
    // A save also brings in what the other program saved.
    EXPECT_EQ(companion.softwareSettings().countdownTime(), 45);
    // Checked again here because the file has by now been rewritten several times by two
    // controllers.
    EXPECT_EQ(QFile::permissions(settingsPath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(ZRSettingsControllerTests, HeldSavesWriteTheFileOnceWhenResumed)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    // From here on changes are kept in memory until resumeSaves().
    controller.holdSaves();
    controller.softwareSettings().setCountdownTime(45);
    controller.systemSettings().setCookies({});
    controller.systemSettings().setRegion(QStringLiteral("eu"));
    // Reports success although nothing is written yet: a held save counts as accepted, not as
    // failed.
    ASSERT_TRUE(controller.saveSettings());
    EXPECT_FALSE(QFile::exists(settingsPath())) << "a held save was written";
    // Holding delays the file only; the getters show the new value at once.
    EXPECT_EQ(controller.softwareSettings().countdownTime(), 45);

    ASSERT_TRUE(controller.resumeSaves());
    // Remembered so that a later write would show as a newer time.
    const QDateTime written = QFileInfo(settingsPath()).lastModified();
    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().countdownTime(), 45);
    EXPECT_EQ(reloaded.systemSettings().region(), QStringLiteral("eu"));
    // Nothing held is left, and saves go out at once again.
    ASSERT_TRUE(controller.resumeSaves());
    EXPECT_EQ(QFileInfo(settingsPath()).lastModified(), written);
    // The file holds 45 at this point, and the other controller has loaded that. It must see 30
    // after loading again, although 30 is also the default and might be taken for nothing to
    // store.
    controller.softwareSettings().setCountdownTime(30);
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().countdownTime(), 30);
}

TEST_F(ZRSettingsControllerTests, SaveOverAnUnreadableFileKeepsWhatIsKnownHere)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    // Writes the file once, so the region is known to this controller and the folder exists.
    controller.systemSettings().setRegion(QStringLiteral("us"));
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();

    // The save finds no readable contents to merge with. It must then write everything this
    // controller knows: a file with just the countdown would lose the region, which was not
    // changed this time.
    controller.softwareSettings().setCountdownTime(12);

    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.systemSettings().region(), QStringLiteral("us"));
    EXPECT_EQ(reloaded.softwareSettings().countdownTime(), 12);
}

TEST_F(ZRSettingsControllerTests, EverySettingHasItsDefaultAndPersists)
{
    {
        ZRSettingsController controller(m_center);
        controller.setSettingsFilePath(settingsPath());
        // References into the controller, so they must not be used beyond this block.
        ZRSoftwareSettings& software = controller.softwareSettings();
        ZRSystemSettings& system = controller.systemSettings();
        EXPECT_TRUE(software.customQuestions().isEmpty());
        EXPECT_EQ(software.freestandAnswerCount(), 4);
        EXPECT_FALSE(software.freestandChartOption());
        EXPECT_EQ(software.freestandChartValueFormat(), ZRChartValueFormatType::percent);
        EXPECT_EQ(software.freestandCorrectPoints(), 100.0);
        EXPECT_EQ(software.freestandCountdownTime(), 30);
        EXPECT_FALSE(software.freestandSendChartToParticipants());
        EXPECT_FALSE(software.freestandSendScreenshots());
        EXPECT_EQ(software.freestandShowResults(), ZRShowResultsType::afterPolling);
        EXPECT_FALSE(software.hideResultSlideResults());
        EXPECT_FALSE(software.sendSlideScreenshots());
        EXPECT_TRUE(software.showLecternOnAllSlides());
        EXPECT_FALSE(software.slideShowEndFlag());
        // An empty rectangle means that no position has been stored.
        EXPECT_EQ(system.lecternWindowPosition(), QRectF());
        EXPECT_EQ(system.freestandWindowFrame(), QRectF());
        ASSERT_TRUE(controller.userDefaults());

        // Each value from here on differs from the default checked above, so a setting that is not
        // written or not read back cannot pass unnoticed.
        software.setCustomQuestions(
            {ZRCustomQuestion(ZRCustomQuestion::kWordCloudKind, QStringLiteral("Mood?")),
             ZRCustomQuestion(0, QStringLiteral("Pick"), QStringList{QStringLiteral("A"), QStringLiteral("B")})});
        software.setFreestandAnswerCount(6);
        software.setFreestandChartOption(true);
        software.setFreestandChartValueFormat(ZRChartValueFormatType::count);
        // A fraction, to show that points are not rounded to whole numbers on the way.
        software.setFreestandCorrectPoints(2.5);
        software.setFreestandCountdownTime(90);
        software.setFreestandSendChartToParticipants(true);
        software.setFreestandSendScreenshots(true);
        software.setFreestandShowResults(ZRShowResultsType::hide);
        software.setHideResultSlideResults(true);
        software.setSendSlideScreenshots(true);
        software.setShowLecternOnAllSlides(false);
        software.setSlideShowEndFlag(true);
        system.setLecternWindowPosition(QRectF(10, 20, 300, 40.5));
        // A negative coordinate has to survive, as a window may start left of the main screen.
        system.setFreestandWindowFrame(QRectF(-5, 700, 420, 90));
    }
    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    const ZRSoftwareSettings& software = reloaded.softwareSettings();
    // Compares whole questions, so kind, text and answers must all return, and in the same order.
    EXPECT_EQ(software.customQuestions(),
              (QList<ZRCustomQuestion>{
                  ZRCustomQuestion(ZRCustomQuestion::kWordCloudKind, QStringLiteral("Mood?")),
                  ZRCustomQuestion(0, QStringLiteral("Pick"), QStringList{QStringLiteral("A"), QStringLiteral("B")})}));
    EXPECT_EQ(software.freestandAnswerCount(), 6);
    EXPECT_TRUE(software.freestandChartOption());
    EXPECT_EQ(software.freestandChartValueFormat(), ZRChartValueFormatType::count);
    EXPECT_EQ(software.freestandCorrectPoints(), 2.5);
    EXPECT_EQ(software.freestandCountdownTime(), 90);
    EXPECT_TRUE(software.freestandSendChartToParticipants());
    EXPECT_TRUE(software.freestandSendScreenshots());
    EXPECT_EQ(software.freestandShowResults(), ZRShowResultsType::hide);
    EXPECT_TRUE(software.hideResultSlideResults());
    EXPECT_TRUE(software.sendSlideScreenshots());
    EXPECT_FALSE(software.showLecternOnAllSlides());
    EXPECT_TRUE(software.slideShowEndFlag());
    EXPECT_EQ(reloaded.systemSettings().lecternWindowPosition(), QRectF(10, 20, 300, 40.5));
    EXPECT_EQ(reloaded.systemSettings().freestandWindowFrame(), QRectF(-5, 700, 420, 90));
}

TEST_F(ZRSettingsControllerTests, BadStoredFramesAndQuestionsReadAsNothing)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    // A frame needs four numbers. This one has three, and the next has a text in second place;
    // both read as an empty rectangle, not as a partly filled one.
    controller.setValue(QStringLiteral("system"), QStringLiteral("lecternWindowPosition"), QVariantList{1, 2, 3});
    controller.setValue(QStringLiteral("system"), QStringLiteral("freestandWindowFrame"),
                        QVariantList{1, QStringLiteral("two"), 3, 4});
    // Neither entry can be read as a question, so both are dropped and the list is empty.
    controller.setValue(QStringLiteral("software"), QStringLiteral("customQuestions"),
                        QVariantList{QStringLiteral("not a question"), 7});
    // The raw values were accepted when set; the checking happens in the typed getters, without a
    // trip through the file.
    EXPECT_EQ(controller.systemSettings().lecternWindowPosition(), QRectF());
    EXPECT_EQ(controller.systemSettings().freestandWindowFrame(), QRectF());
    EXPECT_TRUE(controller.softwareSettings().customQuestions().isEmpty());
}

TEST_F(ZRSettingsControllerTests, KeyObserversHearOnlyTheirKey)
{
    ZRSettingsController controller(m_center);
    controller.setSettingsFilePath(settingsPath());
    // Shared by both observers, so the list also shows the order in which they were called.
    // Declared before the tokens, it outlives them.
    QStringList heard;
    ObserverToken countdown = controller.userDefaults()->addObserver(kFreestandCountdownTimeKey,
                                                                     [&](const QString& keyPath) { heard << keyPath; });
    ObserverToken sockets = controller.userDefaults()->addObserver(kUsePowerPointSocketsMacKey,
                                                                   [&](const QString& keyPath) { heard << keyPath; });

    controller.softwareSettings().setFreestandCountdownTime(40);
    // The same value again, so the observer is not called a second time.
    controller.softwareSettings().setFreestandCountdownTime(40);
    // A different setting with a similar name; neither observer may hear it.
    controller.softwareSettings().setCountdownTime(50);
    controller.softwareSettings().setUsePowerPointSockets(false);
    // Giving up the token ends the observation, so the change to 41 goes unheard and the list
    // keeps two entries.
    countdown.reset();
    controller.softwareSettings().setFreestandCountdownTime(41);

    EXPECT_EQ(heard, (QStringList{kFreestandCountdownTimeKey, kUsePowerPointSocketsMacKey}));
}

} // namespace
