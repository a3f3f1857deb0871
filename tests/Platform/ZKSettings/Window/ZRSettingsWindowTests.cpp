/*
 * Works the settings window as a user would, with keys and clicks, and checks what reaches the
 * settings object, the file and the observers. Each test gets its own temporary folder,
 * notification center and settings controller, which the storyboard is registered with, so the
 * pages edit objects the test can inspect. A typical test opens the window in one program's mode,
 * finds widgets by object name, edits them, accepts or cancels, and then compares the recorded
 * "group.key" list or loads the file into a second controller. Edits stay in the form until OK or
 * an apply button takes them over.
 */
#include "AppKit/Storyboard.h"
#include "Foundation/NotificationCenter.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRApplyAllNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsKeys.h"
#include "ZKUI/ZRModalWindowController.h"
#include "support/WindowCheck.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// "a,b" as {"a", "b"}.
QStringList list(const char* commaSeparated)
{
    // Skipping empty parts makes an empty text an empty list; a plain split would give one empty
    // string.
    return QString::fromUtf8(commaSeparated).split(u',', Qt::SkipEmptyParts);
}

// Holds the objects behind the window. They outlive each window a test opens, so a test that opens
// several in a row carries saved values from one to the next.
class ZRSettingsWindowTests : public ::testing::Test
{
protected:
    ZRSettingsWindowTests()
    {
        // Comes before a window can exist, so that saves go into the temporary folder.
        m_settings.setSettingsFilePath(settingsPath());
        // Repeated for every test because the objects handed over here belong to the fixture and
        // end with it.
        registerSettingsStoryboard(m_settings, m_remotePoll, m_center);
        // Records a change as group and key, for example "software.countdownTime". The value is
        // left out, so tests read it from the settings themselves.
        m_changes = m_center.addObserver(kNotificationSettingChanged, [this](const Notification& notification) {
            m_changed << notification.userInfo().value(QStringLiteral("group")).toString() + u'.'
                    + notification.userInfo().value(QStringLiteral("key")).toString();
        });
    }

    // The file does not exist until the first save, which the test for writing nothing depends on.
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("Settings.json")); }

    // The settings window of mode, shown.
    std::unique_ptr<ZRModalWindowController> openSettings(int mode)
    {
        // The mode is static and is read for the new window's pages, so it must be set before the
        // controller is instantiated.
        ZRSettingsViewController::setSettingsMode(mode);
        auto window = controllerCast<ZRModalWindowController>(
            Storyboard::named(kSettingsStoryboardName).instantiateInitialController());
        // Null is passed on to the caller, which is why the tests assert the window before using
        // it.
        if (window)
            showActive(*window);
        return window;
    }

    // Shortcuts (Return, Escape) reach only the active window.
    static void showActive(ZRModalWindowController& window)
    {
        window.show();
        window.window()->activateWindow();
        // Activation is up to the window system and may come later than the call, so keys sent
        // without this wait could miss the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.window()));
    }

    // Gives null when the window's content is of another class, so it suits the main settings
    // window.
    static ZRSettingsViewController* content(const ZRModalWindowController& window)
    {
        return qobject_cast<ZRSettingsViewController*>(window.contentViewController());
    }

    // Looks a widget up by type and object name. A missing one is reported by name before the null
    // pointer is returned; ASSERT_TRUE would not compile in a function that returns a value.
    template <class T>
    static T* child(const ZRModalWindowController& window, const QString& name)
    {
        T* found = window.window()->findChild<T*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    // Replaces the text by key events, which make the line edit report user editing as setText()
    // would not. The field is emptied first, so an empty text leaves it empty.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // Without a tab widget the list stays empty, and the caller's comparison fails rather than
    // crashing.
    static QStringList tabTitles(const ZRModalWindowController& window)
    {
        QStringList titles;
        auto* tabs = window.window()->findChild<QTabWidget*>(QStringLiteral("tabs"));
        for (int index = 0; tabs && index < tabs->count(); ++index)
            titles << tabs->tabText(index);
        return titles;
    }

    QTemporaryDir m_folder;
    // Comes before the two controllers below, which are constructed with it.
    NotificationCenter m_center;
    ZRSettingsController m_settings{m_center};
    ZRRemotePollController m_remotePoll{ZRLogger::sharedLogger(), m_center};
    QStringList m_changed;
    // Last, so that it is destroyed first and the observer cannot write to a list that is already
    // gone.
    ObserverToken m_changes;
};

TEST_F(ZRSettingsWindowTests, EachProgramSeesItsPagesAndTabTwoIsAbout)
{
    const struct {
        int mode;
        const char* titles;
        const char* afterAskingForAbout;
    } cases[] = {
        {ZRSettingsViewController::kDashboardSettingsMode, "General,Freestand,Connection,About", "About"},
        {ZRSettingsViewController::kFreestandSettingsMode, "Freestand,Connection", "Freestand"},
        {ZRSettingsViewController::kCompanionSettingsMode, "General,Polling,Connection,About", "About"},
    };
    // Every pass opens a new window, because the set of pages is fixed by the mode it was created
    // in.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mode);
        auto window = openSettings(test.mode);
        ASSERT_TRUE(window);
        EXPECT_EQ(tabTitles(*window), list(test.titles));
        EXPECT_EQ(window->window()->findChild<QTabWidget*>(QStringLiteral("tabs"))->currentIndex(), 0);
        // The page is asked for by constant, not by position: in the Dashboard and Companion modes
        // this lands on index 3. Freestand has no About page, so the request leaves the first page
        // selected.
        content(*window)->setSelectedTab(ZRSettingsViewController::kAboutTab);
        auto* tabs = window->window()->findChild<QTabWidget*>(QStringLiteral("tabs"));
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8(test.afterAskingForAbout));
    }
}

TEST_F(ZRSettingsWindowTests, OkWritesTheChangedSettingsAndAnnouncesEachOnce)
{
    auto window = openSettings(ZRSettingsViewController::kCompanionSettingsMode);
    ASSERT_TRUE(window);
    // Three edits on three different settings, two of the software group and one of the system
    // group, so that both groups have to be saved by the one OK.
    type(child<QLineEdit>(*window, QStringLiteral("countdownTime")), QStringLiteral("45"));
    child<QCheckBox>(*window, QStringLiteral("useBulletsOnChart"))->click();
    type(child<QLineEdit>(*window, QStringLiteral("powerPointSocketPort")), QStringLiteral("40100"));
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("okButton")), Qt::LeftButton);

    EXPECT_FALSE(window->window()->isVisible());
    // The order of the announcements is not checked, hence the sort. A setting announced twice
    // would still show up as an extra entry.
    m_changed.sort();
    EXPECT_EQ(m_changed, list("software.countdownTime,software.useBulletsOnChart,system.powerPointSocketPort"));
    // A second controller on the same path shows that the values are in the file and not just in
    // memory.
    ZRSettingsController reloaded(m_center);
    reloaded.setSettingsFilePath(settingsPath());
    ASSERT_TRUE(reloaded.loadSettings());
    EXPECT_EQ(reloaded.softwareSettings().countdownTime(), 45);
    EXPECT_TRUE(reloaded.softwareSettings().useBulletsOnChart());
    EXPECT_EQ(reloaded.systemSettings().powerPointSocketPort(), 40100);
    // Qt reports the current user's rights beside the owner's, so both pairs are expected. A group
    // or other bit would make the comparison fail; on Unix this is mode 0600.
    EXPECT_EQ(QFile::permissions(settingsPath()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST_F(ZRSettingsWindowTests, OkWithoutChangesAndCancelWriteNothing)
{
    // Both passes share one settings object, and the checks after the loop cover them together:
    // neither may leave a file or an announcement behind.
    for (const QString& button : {QStringLiteral("okButton"), QStringLiteral("closeButton")}) {
        SCOPED_TRACE(button.toStdString());
        auto window = openSettings(ZRSettingsViewController::kCompanionSettingsMode);
        ASSERT_TRUE(window);
        // Only the cancelled window is edited. OK gets an untouched form, to show that accepting
        // alone is no reason to save.
        if (button == QStringLiteral("closeButton")) {
            type(child<QLineEdit>(*window, QStringLiteral("countdownTime")), QStringLiteral("45"));
            child<QCheckBox>(*window, QStringLiteral("clickerSupportEnabled"))->click();
        }
        QTest::mouseClick(child<QPushButton>(*window, button), Qt::LeftButton);
        EXPECT_FALSE(window->window()->isVisible());
    }
    EXPECT_TRUE(m_changed.isEmpty());
    EXPECT_FALSE(QFile::exists(settingsPath()));
    // Still the default 30; the 45 typed before cancelling must not have reached the settings.
    EXPECT_EQ(m_settings.softwareSettings().countdownTime(), 30);
}

TEST_F(ZRSettingsWindowTests, BadValuesCannotBeSavedAndTheFieldSaysWhy)
{
    // Mostly the values on either side of a limit. A port is accepted from 1024 to 65535, so 1023
    // and 65536 fail. The countdown takes 999 but not 0 or 1000, while the Freestand countdown
    // already ends at 998. In a colour list one bad entry spoils the whole text.
    const struct {
        int mode;
        const char* field;
        const char* text;
        bool good;
    } cases[] = {
        {ZRSettingsViewController::kCompanionSettingsMode, "powerPointSocketPort", "1023", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "powerPointSocketPort", "65536", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "powerPointSocketPort", "port", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "powerPointSocketPort", "1024", true},
        {ZRSettingsViewController::kCompanionSettingsMode, "powerPointSocketPort", "65535", true},
        {ZRSettingsViewController::kCompanionSettingsMode, "countdownTime", "0", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "countdownTime", "1000", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "countdownTime", "", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "countdownTime", "999", true},
        {ZRSettingsViewController::kCompanionSettingsMode, "definedLabelColor", "blurple", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "definedColors", "#102030, nope", false},
        {ZRSettingsViewController::kCompanionSettingsMode, "definedColors", "#102030, red", true},
        {ZRSettingsViewController::kFreestandSettingsMode, "freestandCountdownTime", "999", false},
        {ZRSettingsViewController::kFreestandSettingsMode, "freestandCountdownTime", "998", true},
        {ZRSettingsViewController::kFreestandSettingsMode, "freestandCountdownTime", "1", true},
        {ZRSettingsViewController::kDashboardSettingsMode, "freestandAnswerCount", "11", false},
        {ZRSettingsViewController::kDashboardSettingsMode, "freestandCorrectPoints", "-1", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.field) + " \"" + test.text + '"');
        // Settings and observer last through the whole table, so the changes of an earlier good
        // case have to be cleared.
        m_changed.clear();
        auto window = openSettings(test.mode);
        ASSERT_TRUE(window);
        auto* tabs = child<QTabWidget>(*window, QStringLiteral("tabs"));
        // Starts from the last page, so that the check further down shows a refused Return
        // bringing the field's own page forward.
        tabs->setCurrentIndex(tabs->count() - 1);
        type(child<QLineEdit>(*window, QString::fromLatin1(test.field)), QString::fromLatin1(test.text));
        // The message label is named after its field, for example "countdownTimeError".
        auto* error = child<QLabel>(*window, QString::fromLatin1(test.field) + QStringLiteral("Error"));
        auto* ok = child<QPushButton>(*window, QStringLiteral("okButton"));
        EXPECT_EQ(ok->isEnabled(), test.good);
        EXPECT_EQ(error->text().isEmpty(), test.good);
        // Asks whether the label would show if its parent did. isVisible() would also be false
        // merely because another page is in front.
        EXPECT_EQ(error->isVisibleTo(error->parentWidget()), !test.good);

        // Return accepts as OK does; a bad value keeps the window open on its field.
        QTest::keyClick(window->window(), Qt::Key_Return);
        EXPECT_EQ(window->window()->isVisible(), !test.good);
        if (!test.good) {
            EXPECT_TRUE(m_changed.isEmpty());
            // The page now in front must be the one that contains the refused field.
            EXPECT_TRUE(
                tabs->currentWidget()->isAncestorOf(child<QLineEdit>(*window, QString::fromLatin1(test.field))));
            // The loop variable is a reference into the table, so its address tells the first case
            // apart; one picture of an error is enough.
            if (&test == &cases[0])
                checkShownWindow(window->window(), QStringLiteral("badPort"));
        } else {
            // This needs each good value to differ from the stored one, since an unchanged value
            // is not announced. The table takes care of it: 1024 is followed by 65535, and 998 by
            // 1.
            EXPECT_FALSE(m_changed.isEmpty());
        }
    }
}

TEST_F(ZRSettingsWindowTests, AChangedFreestandCountdownReachesItsObservers)
{
    int heard = 0;
    int preferenceUpdates = 0;
    ObserverToken countdown =
        m_settings.userDefaults()->addObserver(kFreestandCountdownTimeKey, [&](const QString& keyPath) {
            EXPECT_EQ(keyPath, kFreestandCountdownTimeKey);
            // Reads the setting from inside the callback: the new value must already be stored
            // when key observers are called.
            EXPECT_EQ(m_settings.softwareSettings().freestandCountdownTime(), 75);
            ++heard;
        });
    // The same edit is also announced on the center by its own notification, once, beside the
    // general setting change.
    ObserverToken preference = m_center.addObserver(kNotificationFreestandPollingPreferenceUpdated,
                                                    [&](const Notification&) { ++preferenceUpdates; });

    auto window = openSettings(ZRSettingsViewController::kFreestandSettingsMode);
    ASSERT_TRUE(window);
    type(child<QLineEdit>(*window, QStringLiteral("freestandCountdownTime")), QStringLiteral("75"));
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("okButton")), Qt::LeftButton);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(preferenceUpdates, 1);
    EXPECT_EQ(m_changed, list("software.freestandCountdownTime"));
}

TEST_F(ZRSettingsWindowTests, TheUseSocketsObserverReadsTheNewPort)
{
    // Starts empty, so an observer that is not called at all fails the comparison with 41000 too.
    std::optional<int> portHeard;
    ObserverToken sockets = m_settings.userDefaults()->addObserver(kUsePowerPointSocketsMacKey, [&](const QString&) {
        portHeard = m_settings.systemSettings().powerPointSocketPort();
    });

    auto window = openSettings(ZRSettingsViewController::kCompanionSettingsMode);
    ASSERT_TRUE(window);
    // The switch is on by default, so three clicks take it off, on and off again and leave it
    // changed. The port is typed between the clicks.
    child<QCheckBox>(*window, QStringLiteral("usePowerPointSockets"))->click();
    child<QCheckBox>(*window, QStringLiteral("usePowerPointSockets"))->click();
    type(child<QLineEdit>(*window, QStringLiteral("powerPointSocketPort")), QStringLiteral("41000"));
    child<QCheckBox>(*window, QStringLiteral("usePowerPointSockets"))->click();
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("okButton")), Qt::LeftButton);

    // The observer of the switch must find the new port already stored. Saving the switch first
    // would let it read the old port.
    EXPECT_EQ(portHeard, 41000);
    EXPECT_FALSE(m_settings.softwareSettings().usePowerPointSockets());
}

TEST_F(ZRSettingsWindowTests, ApplyButtonsSaveFirstAndAskForEveryQuestion)
{
    QStringList asked;
    ObserverToken chart = m_center.addObserver(
        kNotificationApplyAllPowerPointSlideAndChartSettings, [&](const Notification& notification) {
            // The values are taken from the notification's object when it arrives, so they show
            // what had been saved by then. A boolean prints as 1 or 0.
            if (const auto* software = notification.object<ZRSoftwareSettings>())
                asked << QStringLiteral("chart %1").arg(software->useBulletsOnChart());
        });
    ObserverToken countdown =
        m_center.addObserver(kNotificationApplyAllPowerPointCountdownSettings, [&](const Notification& notification) {
            if (const auto* software = notification.object<ZRSoftwareSettings>())
                asked << QStringLiteral("countdown %1").arg(software->countdownTime());
        });

    auto window = openSettings(ZRSettingsViewController::kCompanionSettingsMode);
    ASSERT_TRUE(window);
    child<QCheckBox>(*window, QStringLiteral("useBulletsOnChart"))->click();
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("applyChartSettingsButton")), Qt::LeftButton);
    // Zero is not an accepted countdown, so the click that follows must ask for nothing. The
    // expected list therefore has a single countdown entry, the 20 typed afterwards.
    type(child<QLineEdit>(*window, QStringLiteral("countdownTime")), QStringLiteral("0"));
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("applyCountdownSettingsButton")), Qt::LeftButton);
    type(child<QLineEdit>(*window, QStringLiteral("countdownTime")), QStringLiteral("20"));
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("applyCountdownSettingsButton")), Qt::LeftButton);

    EXPECT_EQ(asked, list("chart 1,countdown 20"));
    // Unlike OK, the apply buttons leave the window open.
    EXPECT_TRUE(window->window()->isVisible());
}

TEST_F(ZRSettingsWindowTests, ClickerSettingsStoreTheSwitchAndAnnounceTheChange)
{
    int resets = 0;
    ObserverToken reset =
        m_center.addObserver(kNotificationClickerSettingsReset, [&](const Notification&) { ++resets; });
    // Escape comes first on purpose. The switch starts off, one click turns it on in the form, and
    // Escape drops that. The second pass then starts from off again, and OK stores it as on.
    for (const bool accept : {false, true}) {
        // This window is fetched by its identifier, not as the storyboard's initial controller,
        // and no settings mode is set for it.
        auto window = controllerCast<ZRModalWindowController>(
            Storyboard::named(kSettingsStoryboardName).instantiateController(QStringLiteral("ClickerSettingsWindow")));
        ASSERT_TRUE(window);
        showActive(*window);
        // The fixture's remote poll controller has no receiver attached, so the label must say so.
        EXPECT_TRUE(child<QLabel>(*window, QStringLiteral("receiverLabel"))
                        ->text()
                        .startsWith(QStringLiteral("No clicker receiver")));
        child<QCheckBox>(*window, QStringLiteral("clickerSupportEnabled"))->click();
        if (accept)
            QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("okButton")), Qt::LeftButton);
        else
            QTest::keyClick(window->window(), Qt::Key_Escape);
        EXPECT_FALSE(window->window()->isVisible());
        EXPECT_EQ(m_settings.softwareSettings().clickerSupportEnabled(), accept);
    }
    // One from the accepted pass; the cancelled one announces nothing.
    EXPECT_EQ(resets, 1);
}

TEST_F(ZRSettingsWindowTests, SwitchingClickerSupportInTheSettingsAnnouncesIt)
{
    int resets = 0;
    ObserverToken reset =
        m_center.addObserver(kNotificationClickerSettingsReset, [&](const Notification&) { ++resets; });
    // The same switch also sits in the main settings window, and changing it there must send the
    // same notification as the clicker window does.
    auto window = openSettings(ZRSettingsViewController::kDashboardSettingsMode);
    ASSERT_TRUE(window);
    child<QCheckBox>(*window, QStringLiteral("clickerSupportEnabled"))->click();
    QTest::mouseClick(child<QPushButton>(*window, QStringLiteral("okButton")), Qt::LeftButton);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(m_settings.softwareSettings().clickerSupportEnabled());
}

// One picture per page of every program, and of the clicker settings, for a person to look at.
TEST_F(ZRSettingsWindowTests, EveryPageLooksWhole)
{
    for (const int mode :
         {ZRSettingsViewController::kDashboardSettingsMode, ZRSettingsViewController::kFreestandSettingsMode,
          ZRSettingsViewController::kCompanionSettingsMode}) {
        auto window = openSettings(mode);
        ASSERT_TRUE(window);
        auto* tabs = child<QTabWidget>(*window, QStringLiteral("tabs"));
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setCurrentIndex(index);
            // Mode and tab title together keep the names apart, as "Connection" is a page in all
            // three modes.
            checkShownWindow(window->window(), QStringLiteral("mode%1-%2").arg(mode).arg(tabs->tabText(index)));
            expectCentred(window->window());
        }
        // Closed before the next mode's window opens, so that two are not on screen together.
        window->close();
    }
    auto clicker = controllerCast<ZRModalWindowController>(
        Storyboard::named(kSettingsStoryboardName).instantiateController(QStringLiteral("ClickerSettingsWindow")));
    ASSERT_TRUE(clicker);
    // Shown without waiting for activation, since no keys are sent to it.
    clicker->show();
    checkShownWindow(clicker->window(), QStringLiteral("clicker"));
    expectCentred(clicker->window());
}

} // namespace
