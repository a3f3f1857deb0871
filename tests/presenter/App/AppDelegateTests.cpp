/*
 * Runs the application delegate through start-up, refused and accepted quitting, its menu, and
 * destruction with a modal window up. PresenterFixture supplies the platform, services and main
 * window, and start() brings the program up, so stored settings and leftover files that start-up
 * should react to are put in place before that call. Effects are read from the platform's records,
 * from the folders on disk and from the notifications that observe() collects in m_posted.
 */
#include "Foundation/NotificationCenter.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRQuestionDefaults.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRSettingsQuestionDefaults.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSoftwareUpdate/ZRUpdateViewController.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZRPresenterNotifications.h"
#include "support/ModalOwnerTeardown.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AppDelegateTests : public ::testing::Test
{
protected:
    static void touch(const QString& path)
    {
        // Opening a file for writing does not create its folders, so they are made first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A fatal assertion leaves this helper alone; the calling test carries on after it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    static bool isEmptyFolder(const QString& path)
    {
        // A missing folder gives false, so the program has to keep the folder and remove what is
        // in it. Hidden files count as content.
        return QFileInfo(path).isDir() && QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    int countPosts(const QString& name) { return static_cast<int>(std::count(m_posted.begin(), m_posted.end(), name)); }
    void observe(const QString& name)
    {
        // A notification is recorded only if its name was observed before it was posted. The
        // callback writes to m_posted through this, so the token is kept in the fixture.
        m_tokens.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [this](const Notification& n) { m_posted << n.name(); }));
    }

    PresenterFixture m_fixture;
    QStringList m_posted;
    // Declared last and so destroyed first, while m_posted, which the callbacks write to, still
    // exists.
    std::vector<ObserverToken> m_tokens;
};

TEST_F(AppDelegateTests, StartUpPreparesTheDataFolderAndShowsTheDashboard)
{
    ZRSettingsController& settings = ZRSettingsController::sharedInstance();
    settings.systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
    // A cookie from an earlier run must be gone after start-up; if it stayed, automatic sign-in
    // would have something to try.
    settings.systemSettings().setCookies({QStringLiteral("left=from an earlier run")});
    ASSERT_TRUE(settings.saveSettings());
    const QString data = m_fixture.platform.dataFolder();
    touch(data + QStringLiteral("/HotspotImages/earlier.png"));
    // A file in a subfolder shows that the clearing goes deeper than the top level.
    touch(data + QStringLiteral("/HotspotImages/old/deeper.png"));
    // Any value but 0 would do here: start-up has to set the mode back to 0.
    ZRUpdateViewController::setUpdateMode(5);
    // Start-up itself posts this, so the observer has to be there before start().
    observe(kNotificationAutoSignInNotAttempted);

    m_fixture.start();

    EXPECT_EQ(ZRServerURLs::currentRegion(), ZRServerURLs::defaultRegion());
    EXPECT_TRUE(settings.systemSettings().cookies().isEmpty());
    EXPECT_TRUE(m_fixture.platform.analytics.reportFilePath().startsWith(data + QStringLiteral("/Analytics/")));
    const auto* defaults = dynamic_cast<const ZRSettingsQuestionDefaults*>(ZRQuestionDefaults::sharedDefaults().get());
    EXPECT_TRUE(defaults && defaults->source() == ZRSettingsQuestionDefaults::Source::freestandSettings);
    EXPECT_EQ(m_fixture.platform.chartGenerator.chartImagesDirectory(), data + QStringLiteral("/ChartImages"));
    EXPECT_FALSE(m_fixture.platform.chartGenerator.correctAnswerImage().isNull());
    EXPECT_TRUE(isEmptyFolder(data + QStringLiteral("/HotspotImages")));
    EXPECT_EQ(ZRUpdateViewController::updateMode(), 0);
    ASSERT_TRUE(m_fixture.mainWindow());
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
    EXPECT_EQ(m_fixture.mainWindow()->windowTitle(), QStringLiteral("Corvina"));
    EXPECT_TRUE(m_fixture.dashboard());
    // Automatic sign-in runs with no cookies, so it is not attempted.
    EXPECT_EQ(countPosts(kNotificationAutoSignInNotAttempted), 1);

    AppDelegate& delegate = m_fixture.delegate();
    EXPECT_EQ(delegate.menu().aboutItem()->text(), QStringLiteral("About Corvina"));
    EXPECT_EQ(delegate.menu().helpItem()->text(), QStringLiteral("Corvina Help"));
    EXPECT_EQ(delegate.menu().hideItem()->text(), QStringLiteral("Hide Corvina"));
    EXPECT_EQ(delegate.menu().quitItem()->text(), QStringLiteral("Quit Corvina"));
}

TEST_F(AppDelegateTests, StartWithoutAStoredRegionStillShowsTheWindowAndTriesAutomaticSignIn)
{
    observe(kNotificationAutoSignInNotAttempted);
    m_fixture.start();

    // This test stores no region, and start-up must not pick one by itself; the window and the
    // sign-in attempt do not wait for it.
    EXPECT_FALSE(ZRServerURLs::currentRegion());
    ASSERT_TRUE(m_fixture.mainWindow());
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
    EXPECT_EQ(countPosts(kNotificationAutoSignInNotAttempted), 1);
}

TEST_F(AppDelegateTests, QuitDuringAFreestandSessionIsRefusedEveryTime)
{
    m_fixture.start();
    observe(kNotificationQuitFreestand);
    m_fixture.delegate().setFreestandPolling(true);

    EXPECT_FALSE(m_fixture.delegate().terminate());
    // Closing the window is the second way to quit. Both ways are refused and each posts its own
    // notification, which makes the 2 expected below, with no quit request reaching the platform.
    m_fixture.mainWindow()->close();

    EXPECT_EQ(countPosts(kNotificationQuitFreestand), 2);
    EXPECT_EQ(m_fixture.platform.quitRequests(), 0);
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
}

TEST_F(AppDelegateTests, ClosingTheMainWindowEndsTheProgramAndClearsTheImageFolders)
{
    m_fixture.start();
    const QString data = m_fixture.platform.dataFolder();
    // The files are made after start(), because start-up empties HotspotImages too and would hide
    // whether closing does.
    touch(data + QStringLiteral("/ChartImages/chart.png"));
    touch(data + QStringLiteral("/HotspotImages/screen.png"));

    m_fixture.mainWindow()->close();

    EXPECT_EQ(m_fixture.platform.quitRequests(), 1);
    EXPECT_FALSE(m_fixture.mainWindow()->isVisible());
    EXPECT_TRUE(isEmptyFolder(data + QStringLiteral("/ChartImages")));
    EXPECT_TRUE(isEmptyFolder(data + QStringLiteral("/HotspotImages")));
    EXPECT_FALSE(m_fixture.platform.analytics.isStarted());
}

TEST_F(AppDelegateTests, PreferencesAsksTheDashboardAndHelpDoesNothing)
{
    m_fixture.start();
    observe(kNotificationShowPreferences);

    m_fixture.delegate().menu().helpItem()->trigger();
    // Only the preferences notification is observed, so an empty list says that Help did not post
    // it.
    EXPECT_TRUE(m_posted.isEmpty());
    m_fixture.delegate().menuClicked(m_fixture.delegate().menu().preferencesItem());
    EXPECT_EQ(countPosts(kNotificationShowPreferences), 1);
}

// The program ends while the About window is up: the window goes with the delegate.
TEST_F(AppDelegateTests, DelegateDestroyedWhileAboutIsUpTakesTheWindowAlong)
{
    m_fixture.start();
    QAction* about = m_fixture.delegate().menu().aboutItem();
    ASSERT_TRUE(about);
    // Set up before the trigger, so that the teardown is ready when the window comes up. Resetting
    // the services is what destroys the delegate.
    const ModalOwnerTeardown teardown([&] { m_fixture.services.reset(); });
    about->trigger();

    ASSERT_TRUE(teardown.waitForTeardown());
    EXPECT_TRUE(teardown.windowWasShown());
    // The window must be gone by now, not just hidden.
    EXPECT_FALSE(teardown.window()) << "the About window outlived the delegate";
}

} // namespace
