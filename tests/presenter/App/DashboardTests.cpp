/*
 * Drives the dashboard as a presenter would, by clicking its buttons by object name, and follows
 * sign-in, Freestand sessions, the results menu and the launch of PowerPoint. The usual path is
 * start(), then a sign-in through the form or directly, then a click that opens a further window,
 * found among the shown top-level windows. Where an effect may arrive through the event loop, the
 * tests run pending events before they check it. The settings and the account are shared
 * instances, while the platform, the services and the alerts belong to a fixture.
 */
#include "Foundation/NotificationCenter.h"
#include "Launcher/QMXLauncher.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/ModalOwnerTeardown.h"
#include "support/WindowCheck.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Does nothing when called; it gives the remote poll a delegate that is not null, so that a test
// can see the end of a session take it away.
class InertClickerDelegate final : public ZRRemotePollControllerDelegate
{
public:
    void remotePollExited() override {}
    void mobileResponsesConnectionError() override {}
    void displayError(const QString&) override {}
};

class DashboardTests : public ::testing::Test
{
protected:
    DashboardTests()
    {
        // The region is stored before any program starts, because without one signing in asks for
        // a region first and the sign-in window would not come up directly.
        ZRSettingsController::sharedInstance().systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
        ZRSettingsController::sharedInstance().saveSettings();
    }

    // Kept apart from the constructor so that a test can set up the platform first, such as the
    // course list or whether PowerPoint is installed.
    void start()
    {
        m_fixture.start();
        // A failure here returns from this helper alone; the test itself goes on.
        ASSERT_TRUE(m_fixture.dashboard());
    }
    template <class T = QWidget>
    T* outlet(const QString& name)
    {
        // Gives null if the main window has no child of that name and type. The tests use the
        // result without a check, so a renamed object shows up as a crash.
        return m_fixture.mainWindow()->findChild<T*>(name);
    }
    // Goes through the sign-in window, which a click must already have opened. Tests that need
    // just an account use signInAtOnce() instead.
    void signInOffline()
    {
        QWidget* signIn = PresenterFixture::shownTopLevel(QStringLiteral("workOfflineButton"));
        ASSERT_TRUE(signIn) << "the sign-in window is not shown";
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
        QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                         QStringLiteral("ada@example.org"));
        m_fixture.click(QStringLiteral("workOfflineButton"), signIn);
        QCoreApplication::processEvents();
    }
    void signInAtOnce()
    {
        // A false result means success here: signInOffline returns something that tests true when
        // it fails.
        ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                       QStringLiteral("ada@example.org")));
        QCoreApplication::processEvents();
    }
    QStringList menuTexts()
    {
        QStringList texts;
        // Separators carry no text and become "---" so that their place can be compared; trimming
        // drops any indent an item is shown with.
        for (QAction* item : m_fixture.dashboard()->resultsMenu()->actions())
            texts << (item->isSeparator() ? QStringLiteral("---") : item->text().trimmed());
        return texts;
    }

    PresenterFixture m_fixture;
};

TEST_F(DashboardTests, PowerPointPresenceSetsTheMiddleSectionAndItsButtons)
{
    struct Case {
        bool installed;
        int height;
    };
    // Each case builds its own fixture, since the presence of PowerPoint has to be set before
    // start(). Without PowerPoint the section is 36 higher, 291 against 255, and the button for
    // the disabled state is shown.
    for (const Case& entry : {Case{true, 255}, Case{false, 291}}) {
        PresenterFixture fixture;
        fixture.platform.powerPointInstalled = entry.installed;
        fixture.start();
        ZRDashboardViewController* dashboard = fixture.dashboard();
        ASSERT_TRUE(dashboard);
        EXPECT_EQ(dashboard->middleSectionHeight(), entry.height);
        EXPECT_EQ(dashboard->findChild<QPushButton*>(QStringLiteral("startPowerPointButton"))->isEnabled(),
                  entry.installed);
        EXPECT_EQ(dashboard->findChild<QPushButton*>(QStringLiteral("powerPointDisabledButton"))->isVisible(),
                  !entry.installed);
    }
}

TEST_F(DashboardTests, SignedOutTheDashboardShowsOnlyWhatNeedsNoAccount)
{
    start();
    EXPECT_EQ(outlet<QLabel>(QStringLiteral("versionLabel"))->text(), QStringLiteral("v 4.2.1"));
    EXPECT_TRUE(outlet<QLabel>(QStringLiteral("powerPointLabel"))->text().contains(QStringLiteral("&reg;")));
    // These four need an account or a session, so they stay hidden until someone signs in.
    for (const QString& name : {QStringLiteral("userProfileView"), QStringLiteral("resultsButton"),
                                QStringLiteral("feedbackButton"), QStringLiteral("receiverButton")})
        EXPECT_FALSE(outlet(name)->isVisible()) << name.toStdString();
    auto* signIn = outlet<QPushButton>(QStringLiteral("signInButton"));
    EXPECT_EQ(signIn->toolTip(), QStringLiteral("Sign In"));
    // The picture's name is kept as a property of the button, which lets a test tell pictures
    // apart without comparing pixels.
    EXPECT_EQ(signIn->property("imageName").toString(), QStringLiteral("sign-in"));
}

TEST_F(DashboardTests, FreestandWhileSignedOutSignsInOfflineThenOpensTheSessionWindow)
{
    start();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    // The click is remembered while the sign-in window is up; signing in then carries on to
    // Freestand without a second click.
    EXPECT_TRUE(m_fixture.dashboard()->launchFreestandAfterSignIn());

    signInOffline();

    EXPECT_EQ(outlet<QLabel>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Ada Byron"));
    EXPECT_FALSE(outlet<QLabel>(QStringLiteral("userImageView"))->pixmap().isNull());
    // The main window is hidden by now, so isVisible() would be false for all its children.
    // isVisibleTo() asks whether the view would show if the main window did.
    EXPECT_TRUE(outlet(QStringLiteral("userProfileView"))->isVisibleTo(m_fixture.mainWindow()));
    EXPECT_EQ(outlet<QPushButton>(QStringLiteral("signInButton"))->toolTip(), QStringLiteral("Sign Out"));
    EXPECT_FALSE(m_fixture.dashboard()->signInWindowController());
    // The cookie is left for the companion's automatic sign-in.
    EXPECT_FALSE(ZRSettingsController::sharedInstance().systemSettings().cookies().isEmpty());
    EXPECT_TRUE(PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton")));
    EXPECT_FALSE(m_fixture.mainWindow()->isVisible());
}

TEST_F(DashboardTests, AnAutomaticSignInNeverStartsFreestand)
{
    start();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    // If the wish to start Freestand were not set, the checks below would pass without proving
    // anything.
    ASSERT_TRUE(m_fixture.dashboard()->launchFreestandAfterSignIn());
    // Posted by hand in place of a real automatic sign-in. The wish to open Freestand belongs to
    // the sign-in the presenter does in person, so no session window may follow.
    NotificationCenter::defaultCenter().post(kNotificationUserAutoSignedIn, ZRSignInInfo{});
    QCoreApplication::processEvents();

    EXPECT_FALSE(m_fixture.dashboard()->mobileResponsesWindowController());
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
}

TEST_F(DashboardTests, ASimulatedSessionWithoutTheFreestandWindowBringsTheDashboardBack)
{
    start();
    signInAtOnce();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    QWidget* session = PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(session);
    m_fixture.click(QStringLiteral("simulatedSessionButton"), session);
    QCoreApplication::processEvents();

    // The session was allowed and then found no window to run in. The dashboard has to log that,
    // drop the polling state and come back; if the state stayed set, terminate() would go on
    // refusing to quit.
    EXPECT_TRUE(m_fixture.services->pollingSession().allowSimulated());
    EXPECT_TRUE(m_fixture.platform.logger.contains(QStringLiteral("Freestand window not available")));
    EXPECT_FALSE(m_fixture.delegate().freestandPolling());
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
    EXPECT_TRUE(m_fixture.delegate().terminate()) << "nothing runs that could keep the program from quitting";
}

TEST_F(DashboardTests, AFreestandSessionRunsUntilItsEndBringsTheDashboardBack)
{
    // Set before the program starts, so that the session finds a window and runs, unlike in the
    // test above.
    PresenterFixture::setFreestandWindowAvailable(true);
    start();
    signInAtOnce();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    QWidget* session = PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(session);
    m_fixture.click(QStringLiteral("simulatedSessionButton"), session);

    ASSERT_TRUE(m_fixture.delegate().freestandPolling());
    EXPECT_TRUE(PresenterFixture::shownTopLevel(QStringLiteral("freestandWindow")));
    EXPECT_FALSE(m_fixture.mainWindow()->isVisible());
    // A second session notification only closes the session window.
    NotificationCenter::defaultCenter().post(kMobileResponseSessionCreated, ZRVXSession{});
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.delegate().freestandPolling());
    // A running Freestand session blocks quitting, which shows that the second notification did
    // not end it.
    EXPECT_FALSE(m_fixture.delegate().terminate());

    InertClickerDelegate clickerDelegate;
    // Set while the session runs, so that the null delegate checked below is the work of the
    // session's end.
    m_fixture.platform.remotePoll.setDelegate(&clickerDelegate);
    // The end is announced by notification, just as it reaches the dashboard from elsewhere in the
    // program; events then run before the results are read.
    NotificationCenter::defaultCenter().post(kNotificationEndSessionFreestand);
    QCoreApplication::processEvents();

    EXPECT_FALSE(m_fixture.delegate().freestandPolling());
    EXPECT_FALSE(m_fixture.dashboard()->freestandWindowController());
    EXPECT_FALSE(m_fixture.platform.remotePoll.delegate());
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
}

TEST_F(DashboardTests, CancellingTheSessionWindowBringsTheDashboardBack)
{
    start();
    signInAtOnce();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    QWidget* session = PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(session);
    // The cancel button is looked up inside the session window, as other windows may have a button
    // of the same name.
    m_fixture.click(QStringLiteral("cancelButton"), session);
    QCoreApplication::processEvents();

    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
    EXPECT_FALSE(m_fixture.dashboard()->mobileResponsesWindowController());
}

TEST_F(DashboardTests, SignOutIsRefusedWhileASessionExists)
{
    start();
    signInAtOnce();
    // Any current session is enough to block sign-out; this one has an id and a name and nothing
    // else.
    m_fixture.platform.mobileResponses.current = ZRVXSession{QStringLiteral("s1"), QStringLiteral("Monday"), {}, {}};
    m_fixture.click(QStringLiteral("signInButton"));
    EXPECT_TRUE(ZRAccountInfo::sharedInfo().userAccount());

    // With the session gone, the same click on the same button signs out, so the session alone
    // made the difference.
    m_fixture.platform.mobileResponses.current.reset();
    m_fixture.click(QStringLiteral("signInButton"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ZRAccountInfo::sharedInfo().userAccount());
    EXPECT_FALSE(outlet(QStringLiteral("userProfileView"))->isVisible());
}

TEST_F(DashboardTests, TheReceiverButtonFollowsSignInAndClickerSupport)
{
    start();
    ZRSoftwareSettings& software = ZRSettingsController::sharedInstance().softwareSettings();
    auto* receiver = outlet<QPushButton>(QStringLiteral("receiverButton"));
    software.setClickerSupportEnabled(true);
    // Clicker support by itself is not enough: signed out, the button keeps its disabled picture.
    EXPECT_EQ(receiver->property("imageName").toString(), QStringLiteral("ic_receiver_disabled_small"));

    signInAtOnce();
    EXPECT_EQ(receiver->property("imageName").toString(), QStringLiteral("ic_receiver_small"));
    // Signed in with support on and no channel known, the button reads "None", both as property
    // and as text.
    EXPECT_EQ(receiver->property("channelText").toString(), QStringLiteral("None"));
    EXPECT_EQ(receiver->text(), QStringLiteral("None"));

    software.setClickerSupportEnabled(false);
    // Turning support off is followed by a status notification, and the button must then drop its
    // channel text as well as its picture.
    NotificationCenter::defaultCenter().post(kNotificationRemotePollStatusUpdated);
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver->property("imageName").toString(), QStringLiteral("ic_receiver_disabled_small"));
    EXPECT_TRUE(receiver->property("channelText").toString().isEmpty());
    EXPECT_TRUE(receiver->text().isEmpty());
}

TEST_F(DashboardTests, TheResultsMenuListsTheRecentSessionAndTheCourses)
{
    // The id holds "/" and "?", which have a meaning of their own in an address, so it cannot be
    // put into one as it is.
    const ZRServerCourse course{QStringLiteral("Biology 101"), QStringLiteral("c/1?x")};
    m_fixture.platform.gateway.courseList = {course, {QStringLiteral("Chemistry"), QStringLiteral("c2")}};
    // The recent session is set before start(), so the menu has it from the beginning.
    m_fixture.platform.mobileResponses.recent =
        ZRVXSession{QStringLiteral("s1"), QStringLiteral("Monday"), QStringLiteral("g1"), std::nullopt};
    start();

    // Two headed groups with a separator between them. Counted from 0, "Monday" is item 1 and
    // "Biology 101" item 4, the positions used for the clicks below.
    EXPECT_EQ(menuTexts(),
              (QStringList{QStringLiteral("Recent Session"), QStringLiteral("Monday"), QStringLiteral("---"),
                           QStringLiteral("Courses"), QStringLiteral("Biology 101"), QStringLiteral("Chemistry")}));

    // A session without a course opens nothing.
    m_fixture.dashboard()->resultsSessionMenuItemClicked(m_fixture.dashboard()->resultsMenu()->actions().at(1));
    EXPECT_TRUE(m_fixture.alerts.alerts().isEmpty());
    // Offline nothing is signed: the presenter is told the page needs the service.
    m_fixture.dashboard()->resultsMenuItemClicked(m_fixture.dashboard()->resultsMenu()->actions().at(4));
    ASSERT_EQ(m_fixture.alerts.alerts().size(), 1);
    EXPECT_TRUE(m_fixture.alerts.alerts().first().message.contains(QStringLiteral("polling service")));
    // The alert takes the place of the page: no address may be handed to the system.
    EXPECT_TRUE(m_fixture.platform.openedURLs().isEmpty());

    m_fixture.platform.gateway.courseList.clear();
    m_fixture.platform.mobileResponses.recent.reset();
    NotificationCenter::defaultCenter().post(kNotificationCourseListUpdated);
    QCoreApplication::processEvents();
    // With neither courses nor a recent session, the headings go too, and one disabled item is
    // left to explain the empty menu.
    EXPECT_EQ(menuTexts(), QStringList{QStringLiteral("No Courses Available")});
    EXPECT_FALSE(m_fixture.dashboard()->resultsMenu()->actions().first()->isEnabled());
}

TEST_F(DashboardTests, TheFeedbackButtonOpensTheFeedbackBoard)
{
    start();
    signInAtOnce();
    m_fixture.click(QStringLiteral("feedbackButton"));
    // Exactly one address is opened, and it is the services' default one.
    EXPECT_EQ(m_fixture.platform.openedURLs(), QList<QUrl>{QUrl(PresenterServices::kDefaultFeedbackPageAddress)});
}

TEST_F(DashboardTests, PowerPointWithoutTheCompanionBesideThePresenterSaysSo)
{
    m_fixture.platform.powerPointInstalled = true;
    start();
    m_fixture.click(QStringLiteral("startPowerPointButton"));

    // The second argument names the source of the log entry, so the same words from another source
    // would not count.
    EXPECT_TRUE(m_fixture.platform.logger.contains(QStringLiteral("Corvina for PowerPoint not found"),
                                                   QStringLiteral("QMXLauncher")));
    ASSERT_EQ(m_fixture.alerts.alerts().size(), 1);
    EXPECT_EQ(m_fixture.alerts.alerts().first().message, QStringLiteral("Unable to launch Corvina for PowerPoint"));
    // The failed launch must leave the dashboard up, or the presenter would have no window to go
    // on from.
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
}

TEST_F(DashboardTests, TheSignedInDashboardLooksRight)
{
    start();
    signInAtOnce();
    checkShownWindow(m_fixture.mainWindow());
}

// The program ends while one of the dashboard's modal windows is up: the window goes with the
// dashboard, and nothing the dashboard meant to do after it runs on it.
TEST_F(DashboardTests, DashboardDestroyedWhileAModalWindowIsUpTakesTheWindowAlong)
{
    for (const QString& button :
         {QStringLiteral("settingsButton"), QStringLiteral("receiverButton"), QStringLiteral("signInButton")}) {
        SCOPED_TRACE(button.toStdString());
        // Without a region, signing in asks for one first.
        ZRSettingsController::sharedInstance().systemSettings().setRegion(QString());
        // Each round destroys its services, so the next button needs a program of its own.
        PresenterFixture fixture;
        fixture.start();
        // Made before the click, which may not return until the modal window is gone. The
        // services, and the dashboard with them, are destroyed while that window is up.
        const ModalOwnerTeardown teardown([&] { fixture.services.reset(); });
        fixture.click(button);

        ASSERT_TRUE(teardown.waitForTeardown());
        EXPECT_TRUE(teardown.windowWasShown());
        EXPECT_FALSE(teardown.window()) << "the window outlived its dashboard";
        // A short wait gives anything the dashboard had still queued a chance to run, and to show
        // itself as a new modal window or a crash.
        QTest::qWait(20);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
    // The settings are shared by the whole process, so the region taken away above is put back.
    ZRSettingsController::sharedInstance().systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
}

} // namespace
