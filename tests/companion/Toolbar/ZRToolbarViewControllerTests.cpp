/*
 * Exercises the toolbar view controller from the outside: notifications are posted and buttons
 * clicked, and the tests then look at the buttons, windows, menus, recorded macros, alerts, opened
 * addresses and log entries that result. A test arranges its settings, calls make() on the fixture
 * to build the toolbar, and then drives it. Many reactions are queued for the main thread, so a
 * post is followed by processEvents() before its effect is checked, and tests about threads check
 * on both sides of that call. Recorded scripts pile up in the fixture's runner, which is why
 * several tests clear it just before the step they examine.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/NotificationCenter.h"
#include "Lectern/ZRLecternStoryboard.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "RecordedMacros.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "ToolbarFixture.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRJoinInfoSlide.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollState.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZROfflineUserAccount.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVXSession.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "support/ModalOwnerTeardown.h"
#include "support/RecordingLogger.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Set on the window by registerTestLectern and searched for by shownStrips; the two must use the
// same name or no strip is ever counted.
const QString kStripName = QStringLiteral("testLecternStrip");

// A strip that is only a named window.
void registerTestLectern()
{
    // Registering under the toolbar's own storyboard name and window identifier makes the start of
    // a slide show open this plain window, so most tests need none of the services a real strip
    // asks for.
    Storyboard::registerController(ZRToolbarViewController::kLecternStoryboardName,
                                   ZRToolbarViewController::kLecternWindowIdentifier, [] {
                                       // A new controller is built on each call, so two slide show
                                       // starts give two separate windows with the same name. That
                                       // is what lets shownStrips notice a first strip that was
                                       // left open.
                                       auto controller = std::make_unique<WindowController>();
                                       controller->window()->setObjectName(kStripName);
                                       return controller;
                                   });
}

// Finds the strips through the application's list of windows and not through the toolbar, so a
// strip that the toolbar has let go of but not closed is still counted.
QList<QWidget*> shownStrips()
{
    QList<QWidget*> strips;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // topLevelWidgets() also returns hidden windows, hence the visibility check beside the
        // name.
        if (window->objectName() == kStripName && window->isVisible())
            strips << window;
    }
    return strips;
}

// Gives the texts a user would read, in menu order. Hidden items are skipped here but still
// counted by actions().size(), so the two numbers can differ for the same menu.
QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* item : menu->actions()) {
        if (item->isVisible())
            texts << item->text().trimmed();
    }
    return texts;
}

class ToolbarTests : public ::testing::Test
{
protected:
    // Registers the window factories before a test makes its toolbar. The toolbar is not built
    // here because some tests must fill the avatar cache, the course list or the settings before
    // calling make().
    void SetUp() override
    {
        registerPollingWindowsStoryboards();
        registerMobileResponsesStoryboard();
        registerTestLectern();
    }

    ZRRibbonButtonCell* button(const QString& name) const { return m_fixture.button(name); }
    // Parses all scripts recorded since the runner was last cleared, so a test that wants the
    // macros of one step has to call runner.clear() before it.
    QList<ZRPowerPointMacro> macros() const { return recordedMacros(m_fixture.runner.scripts()); }
    // The polling session handed out with the fixture's services. Tests read its simulated flag to
    // see what the toolbar did to it, and add questions to it to steer what the toolbar does.
    std::shared_ptr<ZRVelaPollingSession> session() const { return m_fixture.services.pollingSession; }

    ToolbarFixture m_fixture;
};

// Runs the same set of checks on a fresh toolbar, after signing in and after signing out. The
// first and last use the same expected values, so signing out has to undo everything signing in
// changed.
TEST_F(ToolbarTests, TheButtonsFollowTheSignInState)
{
    m_fixture.make();
    // One flag, enabled, covers four checks: two buttons are enabled, the receiver button is
    // shown, and the session refuses simulated polling. Signed out it is false, so
    // allowSimulated() must then be true.
    struct Expected {
        QString title;
        QString image;
        bool enabled;
        ZRToolbarViewController::ZRPollingModeTag mode;
    };
    const auto expect = [this](const Expected& expected) {
        EXPECT_EQ(button(QStringLiteral("signInSignOutButton"))->text(), expected.title);
        EXPECT_EQ(button(QStringLiteral("signInSignOutButton"))->imageName(), expected.image);
        EXPECT_EQ(button(QStringLiteral("userInfoButton"))->isEnabled(), expected.enabled);
        EXPECT_EQ(button(QStringLiteral("resultsPopUpButton"))->isEnabled(), expected.enabled);
        // The toolbar is not shown in this test, so isVisible() would be false for any child.
        // isVisibleTo() asks whether the button would appear if the toolbar did, which depends on
        // the button's own hidden flag.
        EXPECT_EQ(button(QStringLiteral("receiverButton"))->isVisibleTo(m_fixture.toolbar.get()), expected.enabled);
        EXPECT_EQ(m_fixture.toolbar->pollingMode(), expected.mode);
        EXPECT_EQ(session()->allowSimulated(), !expected.enabled);
        // Without a cached picture the user button shows the "user" icon.
        EXPECT_EQ(button(QStringLiteral("userInfoButton"))->imageName(), QStringLiteral("user"));
        EXPECT_TRUE(button(QStringLiteral("userInfoButton"))->image().isNull());
        // The session buttons do not follow the sign-in.
        EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisibleTo(m_fixture.toolbar.get()));
        // The session is not running in any of the three states, so the buttons that belong to a
        // running session stay hidden, with or without an account.
        for (const QString& name : {QStringLiteral("saveButton"), QStringLiteral("participantsButton"),
                                    QStringLiteral("responsesButton"), QStringLiteral("chatButton")})
            EXPECT_FALSE(button(name)->isVisibleTo(m_fixture.toolbar.get())) << name.toStdString();
    };
    const Expected signedOut{QStringLiteral("Sign In"), QStringLiteral("sign_in"), false,
                             ZRToolbarViewController::ZRPollingModeTag::simulatedPolling};
    const Expected signedIn{QStringLiteral("Sign Out"), QStringLiteral("sign_out"), true,
                            ZRToolbarViewController::ZRPollingModeTag::livePolling};

    {
        SCOPED_TRACE("fresh");
        expect(signedOut);
    }
    m_fixture.signIn();
    {
        SCOPED_TRACE("signed in");
        expect(signedIn);
        // The crash reporter follows the account as well: it holds a user while someone is signed
        // in and none after the sign-out below.
        EXPECT_TRUE(m_fixture.platform.crashReporter.user().has_value());
    }
    m_fixture.signOut();
    {
        SCOPED_TRACE("signed out");
        expect(signedOut);
        EXPECT_FALSE(m_fixture.platform.crashReporter.user().has_value());
    }
}

TEST_F(ToolbarTests, TheUserButtonShowsTheCachedAvatarAt35Points)
{
    // The picture goes into the cache as encoded PNG bytes, under an e-mail address, before the
    // toolbar exists and the sign-in happens. The button then has something to show in place of
    // its "user" icon.
    m_fixture.platform.avatars.cacheAvatar(QStringLiteral("ada@example.org"), [] {
        // At 80 by 80 the source is larger than the button picture, so the size check below passes
        // only if the toolbar scaled it.
        QImage picture(80, 80, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray data;
        // QBuffer writes straight into data, and QImage::save needs the device to be open for
        // writing before it can encode into it.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return data;
    }());
    m_fixture.make();
    m_fixture.signIn();
    const QImage avatar = button(QStringLiteral("userInfoButton"))->image();
    EXPECT_EQ(avatar.size(), QSize(35, 35));
    // Valid coordinates run from 0 to 34, so (17, 17) is the exact centre. A plain red source
    // stays red there after scaling, whatever happens to the edges.
    EXPECT_EQ(avatar.pixelColor(17, 17), QColor(Qt::red));
}

// Takes the buttons through a simulated start, a disconnection and a live connection. Signing in
// first puts the toolbar in live mode, so the simulated start has a visible change of mode to
// make.
TEST_F(ToolbarTests, SessionNotificationsSwitchTheSessionButtons)
{
    m_fixture.make();
    m_fixture.signIn();
    // True when the start button has given way to the end and chat buttons. It is false as soon as
    // one of the three is wrong, so after the disconnection the start button is checked again on
    // its own.
    const auto sessionShown = [this] {
        return !button(QStringLiteral("mobileResponsesButton"))->isVisibleTo(m_fixture.toolbar.get())
            && button(QStringLiteral("saveButton"))->isVisibleTo(m_fixture.toolbar.get())
            && button(QStringLiteral("chatButton"))->isVisibleTo(m_fixture.toolbar.get());
    };

    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    // The post leaves the button changes in the main thread's queue; without this call the checks
    // below would still see the old buttons.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sessionShown());
    // Someone is signed in here, yet the mode is simulated: once a session starts, its kind
    // decides the mode, not the account.
    EXPECT_EQ(m_fixture.toolbar->pollingMode(), ZRToolbarViewController::ZRPollingModeTag::simulatedPolling);
    EXPECT_TRUE(session()->allowSimulated());
    EXPECT_EQ(button(QStringLiteral("saveButton"))->text(), QStringLiteral("End"));

    m_fixture.platform.center.post(kNotificationMobileResponsesDisconnected);
    QCoreApplication::processEvents();
    EXPECT_FALSE(sessionShown());
    EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisibleTo(m_fixture.toolbar.get()));
    EXPECT_EQ(button(QStringLiteral("mobileResponsesButton"))->text(), QStringLiteral("Start"));

    m_fixture.platform.center.post(kNotificationMobileResponsesConnected);
    QCoreApplication::processEvents();
    EXPECT_TRUE(sessionShown());
    // A live connection undoes what the simulated start set: the mode returns to live and the
    // session no longer allows simulated answers.
    EXPECT_EQ(m_fixture.toolbar->pollingMode(), ZRToolbarViewController::ZRPollingModeTag::livePolling);
    EXPECT_FALSE(session()->allowSimulated());
}

// Presses the end button twice with different answers to the prompt. After No nothing may have
// changed; after Yes the session ends in the toolbar itself, without a disconnection notification
// being posted by the test.
TEST_F(ToolbarTests, EndingASimulatedSessionEndsItLocallyOnlyOnYes)
{
    m_fixture.make();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    QCoreApplication::processEvents();

    // Assigning directly would build the new responder before destroying the old one. The reset
    // makes sure that two of them are never alive together.
    m_fixture.alerts.reset();
    // The number is the position of the button to press. The prompt offers Yes and No in that
    // order, so 1 answers No here and 0 answers Yes further down.
    m_fixture.alerts = std::make_unique<ScriptedAlertResponder>(1);
    QTest::mouseClick(button(QStringLiteral("saveButton")), Qt::LeftButton);
    ASSERT_EQ(m_fixture.alerts->alerts().size(), 1);
    EXPECT_EQ(m_fixture.alerts->alerts().first().title, QStringLiteral("End Session"));
    EXPECT_EQ(m_fixture.alerts->alerts().first().message, QStringLiteral("Are you sure you want to end this session?"));
    EXPECT_EQ(m_fixture.alerts->alerts().first().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_TRUE(button(QStringLiteral("saveButton"))->isVisibleTo(m_fixture.toolbar.get()));
    EXPECT_TRUE(session()->allowSimulated());
    m_fixture.alerts.reset();
    m_fixture.alerts = std::make_unique<ScriptedAlertResponder>(0);

    // Ending a live session overwrites this tag with the "no course" value. Setting a value of its
    // own lets the test see at the end, by finding "course 7" still there, that the live path was
    // not taken.
    m_fixture.platform.crashReporter.setTag(QStringLiteral("course 7"), kCrashReportingTagCourse);
    QTest::mouseClick(button(QStringLiteral("saveButton")), Qt::LeftButton);
    // Nobody is signed in, yet the toolbar goes to live mode and the session stops allowing
    // simulated answers. This differs from a fresh signed-out toolbar, which starts in simulated
    // mode.
    EXPECT_FALSE(session()->allowSimulated());
    EXPECT_EQ(m_fixture.toolbar->pollingMode(), ZRToolbarViewController::ZRPollingModeTag::livePolling);
    EXPECT_TRUE(button(QStringLiteral("mobileResponsesButton"))->isVisibleTo(m_fixture.toolbar.get()));
    EXPECT_FALSE(button(QStringLiteral("saveButton"))->isVisibleTo(m_fixture.toolbar.get()));
    // The live branch did not run as well: no end request reached the web service.
    EXPECT_FALSE(m_fixture.platform.logger.contains(QStringLiteral("No polling session to end")));
    EXPECT_EQ(m_fixture.platform.crashReporter.tag(kCrashReportingTagCourse), QStringLiteral("course 7"));
}

// Pressing the sign-out button during a simulated session first asks about ending that session.
// Answering No must stop the sign-out too, not just the end of the session.
TEST_F(ToolbarTests, CancellingTheEndPromptOfASimulatedSessionKeepsTheSessionAndTheSignIn)
{
    m_fixture.make();
    m_fixture.signIn();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    QCoreApplication::processEvents();

    m_fixture.alerts.reset();
    m_fixture.alerts = std::make_unique<ScriptedAlertResponder>(1);
    QTest::mouseClick(button(QStringLiteral("signInSignOutButton")), Qt::LeftButton);
    QCoreApplication::processEvents();
    // One alert and no more: after No, no second question about signing out may follow. The
    // assertion also guards the first() call on the next line against an empty list.
    ASSERT_EQ(m_fixture.alerts->alerts().size(), 1);
    EXPECT_EQ(m_fixture.alerts->alerts().first().message, QStringLiteral("Are you sure you want to end this session?"));
    // The account is read from the shared account info, which the sign-out would have emptied; the
    // button texts alone would not prove that it is still there.
    EXPECT_NE(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    EXPECT_EQ(m_fixture.toolbar->pollingMode(), ZRToolbarViewController::ZRPollingModeTag::simulatedPolling);
    EXPECT_TRUE(session()->allowSimulated());
    EXPECT_TRUE(button(QStringLiteral("saveButton"))->isVisibleTo(m_fixture.toolbar.get()));
}

// Ending a live session takes two steps: the click sends the request, and the buttons change
// later, when the disconnection is announced. The test never posts that notification, so the end
// button has to stay.
TEST_F(ToolbarTests, EndingALiveSessionAsksTheServiceAndLeavesTheButtonsToTheDisconnection)
{
    m_fixture.make();
    m_fixture.signIn();
    m_fixture.platform.center.post(kNotificationMobileResponsesConnected);
    QCoreApplication::processEvents();

    QTest::mouseClick(button(QStringLiteral("saveButton")), Qt::LeftButton);
    // The tag changes some time after the click, so this polls for up to 5000 ms while events keep
    // running. It must be an assertion: the end button is visible before anything has happened,
    // and the check below would otherwise prove nothing.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return m_fixture.platform.crashReporter.tag(kCrashReportingTagCourse) == kCrashReportingTagValueNoCourse;
        },
        5000));
    EXPECT_TRUE(button(QStringLiteral("saveButton"))->isVisibleTo(m_fixture.toolbar.get()));
    EXPECT_FALSE(session()->allowSimulated());
}

TEST_F(ToolbarTests, TheQuestionOptionsButtonPostsItsStateOnceAPress)
{
    m_fixture.make();
    // Declared before the token so that it is destroyed after it; the observer writes into this
    // list by reference.
    QList<bool> posted;
    const ObserverToken token = m_fixture.platform.center.addObserver(
        kNotificationTaskPaneVisibilityChanged, [&](const Notification& notification) {
            // A notification without a bool gives a null pointer and adds nothing, so a wrong
            // payload shows up below as a list that is too short.
            if (const bool* visible = notification.object(kNotificationTaskPaneVisibilityChanged))
                posted << *visible;
        });
    ZRRibbonButtonCell* options = button(QStringLiteral("questionOptionsButton"));
    // The border stands for a visible task pane. It starts on, the first press turns it off and
    // posts false, and the second turns it on and posts true.
    EXPECT_TRUE(options->isBordered());
    QTest::mouseClick(options, Qt::LeftButton);
    EXPECT_FALSE(options->isBordered());
    QTest::mouseClick(options, Qt::LeftButton);
    EXPECT_TRUE(options->isBordered());
    // Comparing the whole list checks the number of posts as well as their values. No events are
    // processed first, so the button has to post during the click itself.
    EXPECT_EQ(posted, (QList<bool>{false, true}));
}

// Follows a refresh from the click to its finish. The click shows the progress text and runs two
// macros; the finish notification carries an action name, and the progress goes away only when
// that name is the toolbar's own.
TEST_F(ToolbarTests, RefreshRunsItsMacrosAndEndsOnlyOnItsOwnFinish)
{
    m_fixture.make();
    QTest::mouseClick(button(QStringLiteral("refreshButton")), Qt::LeftButton);
    EXPECT_EQ(m_fixture.progress().texts(), QStringList{QStringLiteral("Refreshing Slides")});
    const QList<ZRPowerPointMacro> refresh = macros();
    ASSERT_EQ(refresh.size(), 2);
    EXPECT_EQ(refresh.at(0).name, QStringLiteral("SendThemeColors"));
    EXPECT_EQ(refresh.at(0).parameters, QStringList{kActionRefreshRequestThemeColors});
    EXPECT_EQ(refresh.at(1).name, QStringLiteral("GetPresentationInfo"));
    // This parameter is the name that comes back with the finish notification, and it is how the
    // toolbar tells its own refresh from others.
    EXPECT_EQ(refresh.at(1).parameters, QStringList{kActionToolbarRefresh});
    // Drops the two start macros, so that the checks after the finish see nothing but what the
    // finish ran. The refresh list is a separate value and is not affected.
    m_fixture.runner.clear();

    // The proxy's own refreshes end in the proxy.
    for (const QString& other : {kActionRefreshTaskPane, QStringLiteral("anything")}) {
        // One action belongs to another refresh and one is unknown. Both must leave the progress
        // window up and run no macro, even after the queue has been processed.
        m_fixture.platform.center.post(kNotificationRefreshFinished, other);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(m_fixture.progress().hides(), 0);
    EXPECT_TRUE(m_fixture.macroNames().isEmpty());

    // The add-in reports the finish on a thread of its channel.
    std::thread([this] { m_fixture.platform.center.post(kNotificationRefreshFinished, kActionToolbarRefresh); }).join();
    // The join has returned, so the post is complete and the main thread has not yet run its
    // queue. A hide counted at this point would have happened on the posting thread.
    EXPECT_EQ(m_fixture.progress().hides(), 0) << "hidden off the main thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_fixture.progress().hides(), 1);
    const QList<ZRPowerPointMacro> finish = macros();
    // The finish asks for the current slide and then for the selected ones, in that order, and for
    // nothing more.
    ASSERT_EQ(finish.size(), 2);
    EXPECT_EQ(finish.at(0).name, QStringLiteral("SendCurrentSlideInfo"));
    EXPECT_EQ(finish.at(0).parameters, QStringList{kActionRefreshFinished});
    EXPECT_EQ(finish.at(1).name, QStringLiteral("SendSelectedSlides"));
}

// Each notification with the thread its reaction runs on: posted from another thread, a main
// reaction shows only once the main thread has run its queue, one in place at once.
TEST_F(ToolbarTests, NotificationsReachTheirReactionsOnTheirThreads)
{
    // A table row: arrange prepares the fixture and may be empty, post sends the notification, and
    // effect tells whether the reaction has happened. The effect must be false beforehand, or a
    // queued reaction would look as if it had run in place.
    struct Case {
        const char* name;
        bool inPlace;
        std::function<void(ToolbarFixture&)> arrange;
        std::function<void(NotificationCenter&)> post;
        std::function<bool(ToolbarFixture&)> effect;
    };
    const auto saveTitle = [](ToolbarFixture& f) { return f.button(QStringLiteral("saveButton"))->text(); };
    const QList<Case> cases{
        {"signed in", false,
         [](ToolbarFixture&) {
             // The notification carries an empty ZRSignInInfo, so the account is put into the
             // shared account info first, where the toolbar can find it when the queued reaction
             // runs.
             ZRAccountInfo::sharedInfo().setUserAccount(std::make_shared<ZROfflineUserAccount>(
                 ZROfflineUserAccount::make(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a@b.org"))));
         },
         [](NotificationCenter& c) { c.post(kNotificationUserAutoSignedIn, ZRSignInInfo{}); },
         [](ToolbarFixture& f) {
             return f.button(QStringLiteral("signInSignOutButton"))->text() == QStringLiteral("Sign Out");
         }},
        {"signed out: the crash reporter forgets the user in place", true,
         [](ToolbarFixture& f) {
             // A user has to be set beforehand, otherwise the reporter would be empty from the
             // start and the effect would hold without any notification.
             f.platform.crashReporter.setUser(
                 ZROfflineUserAccount::make(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("a@b.org")));
         },
         [](NotificationCenter& c) { c.post(kNotificationUserSignedOut, ZRSignInInfo{}); },
         [](ToolbarFixture& f) { return !f.platform.crashReporter.user(); }},
        {"slide show started",
         false,
         {},
         [](NotificationCenter& c) { c.post(kNotificationSlideShowStarted); },
         [](ToolbarFixture& f) { return f.toolbar->lecternWindowController() != nullptr; }},
        {"polled question changed", false,
         [](ToolbarFixture& f) { f.button(QStringLiteral("saveButton"))->setText(QStringLiteral("x")); },
         [](NotificationCenter& c) { c.post(kNotificationMobileResponsesPolledQuestionChanged); },
         [saveTitle](ToolbarFixture& f) { return saveTitle(f) == QStringLiteral("End"); }},
        {"connection cancelled during a show activates PowerPoint in place", true,
         [](ToolbarFixture& f) { f.root->proxy().setSlideShowRunning(true); },
         [](NotificationCenter& c) { c.post(kMobileResponseConnectionCancelled); },
         [](ToolbarFixture& f) { return f.runner.scripts().join(u' ').contains(QStringLiteral("activate")); }},
        {"status window closed during a show activates PowerPoint in place", true,
         [](ToolbarFixture& f) { f.root->proxy().setSlideShowRunning(true); },
         [](NotificationCenter& c) { c.post(kNotificationMobileResponsesStatusWindowClosed); },
         [](ToolbarFixture& f) { return f.runner.scripts().join(u' ').contains(QStringLiteral("activate")); }},
        {"course list updated", false,
         [](ToolbarFixture& f) {
             // The course is added after make(), so the menu built by then does not list it. It
             // can appear only once the notification has made the toolbar rebuild the menu; the
             // session-ended case below works the same way.
             f.gateway.courseList = {{QStringLiteral("Biology"), QStringLiteral("b1")}};
         },
         [](NotificationCenter& c) { c.post(kNotificationCourseListUpdated); },
         [](ToolbarFixture& f) { return menuTexts(f.toolbar->resultsMenu()).contains(QStringLiteral("Biology")); }},
        {"session ended", false,
         [](ToolbarFixture& f) {
             f.gateway.courseList = {{QStringLiteral("Chemistry"), QStringLiteral("c1")}};
         },
         [](NotificationCenter& c) { c.post(kNotificationMobileResponsesSessionEnded); },
         [](ToolbarFixture& f) { return menuTexts(f.toolbar->resultsMenu()).contains(QStringLiteral("Chemistry")); }},
        {"lost connection",
         false,
         {},
         [](NotificationCenter& c) { c.post(kNotificationMobileResponsesLostConnection); },
         [](ToolbarFixture& f) { return f.lostConnections == 1; }},
        {"session created reports in place",
         true,
         {},
         [](NotificationCenter& c) { c.post(kMobileResponseSessionCreated, ZRVXSession{}); },
         [](ToolbarFixture& f) { return f.analyticsEvents().contains(QStringLiteral("freestandStarted")); }},
        {"chat message",
         false,
         {},
         [](NotificationCenter& c) { c.post(kNotificationChatMessageReceived, ZRVelaChatMessage{}); },
         [](ToolbarFixture& f) { return f.button(QStringLiteral("chatButton"))->badgeCount() == 1; }},
        {"receiver state", false,
         [](ToolbarFixture& f) { f.platform.settings.softwareSettings().setClickerSupportEnabled(true); },
         [](NotificationCenter& c) { c.post(kNotificationRemotePollStateChanged, ZRRemotePollState::polling); },
         [](ToolbarFixture& f) {
             // The coloured picture is expected for the polling state with clicker support
             // switched on, which arrange does before the post.
             return f.button(QStringLiteral("receiverButton"))->imageName()
                 == QStringLiteral("ic_receiver_small_colored");
         }},
        {"teams created report in place",
         true,
         {},
         [](NotificationCenter& c) {
             // Both entries are present with the types the toolbar expects, a number and a string.
             // The test on ignored notifications sends the same notification with one missing or
             // mistyped.
             c.post(kNotificationTeamCreated,
                    QVariantMap{{QStringLiteral("count"), 4}, {QStringLiteral("teamType"), QStringLiteral("Animals")}});
         },
         [](ToolbarFixture& f) { return f.analyticsEvents().contains(QStringLiteral("teamsCreated")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so that badges, menus and recorded scripts of one case
        // cannot satisfy the effect of the next.
        ToolbarFixture fixture;
        fixture.make();
        // Scripts recorded while the toolbar was built are dropped, so a script containing
        // "activate" can only come from what follows.
        fixture.runner.clear();
        if (c.arrange)
            c.arrange(fixture);
        // Joining before the check means the post is over while the main thread has processed
        // nothing since. Whatever is visible now was done inside the post, on the other thread.
        std::thread([&] { c.post(fixture.platform.center); }).join();
        // For "signed in" inPlace is false, so the button must not say "Sign Out" yet and does so
        // only after processEvents(). For "session created" it is true, and the analytics event
        // must already be there.
        EXPECT_EQ(c.effect(fixture), c.inPlace);
        QCoreApplication::processEvents();
        EXPECT_TRUE(c.effect(fixture));
    }
}

TEST_F(ToolbarTests, IgnoredNotificationsChangeNothing)
{
    m_fixture.make();
    m_fixture.runner.clear();
    // Without a slide show PowerPoint is not brought back.
    m_fixture.platform.center.post(kMobileResponseConnectionCancelled);
    // Teams without their two entries, or with a mistyped one, report nothing.
    m_fixture.platform.center.post(kNotificationTeamCreated, QVariantMap{{QStringLiteral("count"), 4}});
    // A QVariant holding the string "4" would convert to a number if asked, so rejecting it takes
    // a check of the stored type and not just a successful conversion.
    m_fixture.platform.center.post(kNotificationTeamCreated,
                                   QVariantMap{{QStringLiteral("count"), QStringLiteral("4")},
                                               {QStringLiteral("teamType"), QStringLiteral("Animals")}});
    // Nothing is expected to happen, so the queue is run before checking; a late reaction would
    // otherwise go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.runner.scripts().isEmpty());
    EXPECT_FALSE(m_fixture.analyticsEvents().contains(QStringLiteral("teamsCreated")));
}

// Unread messages are counted on the chat button while its window is closed. Opening the window
// clears the count, and messages that arrive while it is open are not added.
TEST_F(ToolbarTests, ChatBadgeCountsWhileTheChatWindowIsClosedAndTheChatSegueClearsIt)
{
    m_fixture.make();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    for (int i = 0; i < 2; ++i)
        m_fixture.platform.center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{});
    // One call is enough for all three posts: the session start, which brings up the chat button,
    // and the two messages.
    QCoreApplication::processEvents();
    EXPECT_EQ(button(QStringLiteral("chatButton"))->badgeCount(), 2);
    EXPECT_EQ(m_fixture.toolbar->unreadChatCount(), 2);

    QTest::mouseClick(button(QStringLiteral("chatButton")), Qt::LeftButton);
    ASSERT_TRUE(m_fixture.toolbar->chatWindowController());
    // The badge is an optional number. Once everything is read it has no value at all, which is
    // not the same as a badge showing 0.
    EXPECT_FALSE(button(QStringLiteral("chatButton"))->badgeCount().has_value());
    EXPECT_EQ(m_fixture.toolbar->unreadChatCount(), 0);

    m_fixture.platform.center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{});
    QCoreApplication::processEvents();
    EXPECT_FALSE(button(QStringLiteral("chatButton"))->badgeCount().has_value()) << "counted while the window is open";

    // Ending the session closes the side windows.
    QTest::mouseClick(button(QStringLiteral("saveButton")), Qt::LeftButton);
    EXPECT_FALSE(m_fixture.toolbar->chatWindowController());
}

// Carries the unread count from the toolbar to the strip and back. One message is read in the
// strip during a first show, so none is left afterwards; another arrives during a second show, is
// not read there, and must still be unread when the toolbar returns.
TEST_F(ToolbarTests, MessagesReadInTheStripsChatAreNoLongerUnreadAfterTheShow)
{
    m_fixture.make();
    // The real strip, over the root's proxy and session.
    registerLecternStoryboard([this]() -> std::optional<ZRLecternViewController::Services> {
        return m_fixture.platform.lecternServices(m_fixture.root->proxy(), m_fixture.root->session());
    });
    m_fixture.toolbar->show();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    m_fixture.platform.center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{});
    QCoreApplication::processEvents();
    // Makes sure there is an unread message before the show starts; with none, the zero after the
    // show would mean nothing.
    ASSERT_EQ(m_fixture.toolbar->unreadChatCount(), 1);

    m_fixture.platform.center.post(kNotificationSlideShowStarted);
    QCoreApplication::processEvents();
    ASSERT_TRUE(m_fixture.toolbar->lecternWindowController());
    // The cast gives null if the strip's content is not the real controller, as with the plain
    // window registered in SetUp. The assertion after it therefore also confirms that the
    // registration above took effect.
    auto* strip =
        qobject_cast<ZRLecternViewController*>(m_fixture.toolbar->lecternWindowController()->contentViewController());
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->chatButton()->badgeCount(), 1) << "the strip shows what is unread";
    // Opening the chat in the strip is what counts as reading; the toolbar's own chat window stays
    // closed throughout this test.
    strip->chatButton()->click();
    ASSERT_TRUE(strip->chatWindow());
    m_fixture.platform.center.post(kNotificationSlideShowEnded);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_fixture.toolbar->unreadChatCount(), 0);
    EXPECT_FALSE(button(QStringLiteral("chatButton"))->badgeCount().has_value());

    // A message that comes during the show and is not read stays unread.
    m_fixture.platform.center.post(kNotificationSlideShowStarted);
    QCoreApplication::processEvents();
    m_fixture.platform.center.post(kNotificationChatMessageReceived, ZRVelaChatMessage{});
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_fixture.platform.center.post(kNotificationSlideShowEnded);
    QCoreApplication::processEvents();
    // Exactly 1, so the message is neither lost with the strip nor counted once by the strip and
    // again by the toolbar.
    EXPECT_EQ(button(QStringLiteral("chatButton"))->badgeCount(), 1);
}

// Returns the session a side window's content is bound to, or null when there is no window or its
// content is of another type. All instances have the same signature, so the table below can keep
// them as plain function pointers.
template <class Content>
std::shared_ptr<ZRVelaPollingSession> boundSession(const WindowController* controller)
{
    const auto* content = controller ? qobject_cast<Content*>(controller->contentViewController()) : nullptr;
    return content ? content->pollingSession() : nullptr;
}

TEST_F(ToolbarTests, SideWindowSeguesBindTheSharedSession)
{
    m_fixture.make();
    m_fixture.platform.center.post(kNotificationSimulatedSessionStarted);
    QCoreApplication::processEvents();
    // Pairs each button with the getter for its window and the function that reads the window's
    // session. The getter is stored as a member pointer and called anew after each click, so it
    // reports the controller the toolbar holds at that moment.
    const struct {
        QString button;
        WindowController* (ZRToolbarViewController::*window)() const;
        std::shared_ptr<ZRVelaPollingSession> (*session)(const WindowController*);
    } cases[] = {
        {QStringLiteral("participantsButton"), &ZRToolbarViewController::participantsWindowController,
         &boundSession<ZRParticipantViewController>},
        {QStringLiteral("responsesButton"), &ZRToolbarViewController::responsesWindowController,
         &boundSession<ZRResponsesViewController>},
        {QStringLiteral("chatButton"), &ZRToolbarViewController::chatWindowController,
         &boundSession<ZRChatViewController>},
    };
    // Holds the top left corner of each window opened so far. The first window has nothing to be
    // compared with, the second is checked against one corner and the third against two.
    QList<QPoint> corners;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button.toStdString());
        ZRToolbarViewController& toolbar = *m_fixture.toolbar;
        QTest::mouseClick(button(each.button), Qt::LeftButton);
        WindowController* opened = (toolbar.*each.window)();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->window()->isVisible());
        // Comparing shared pointers compares the objects they point to, so this holds only for the
        // very same session and not for a copy with equal contents.
        EXPECT_EQ(each.session(opened), session());
        // The new window leaves the title bars of the ones opened before it in sight.
        for (const QPoint& corner : corners)
            EXPECT_FALSE(opened->window()->geometry().contains(corner)) << "a side window covers another";
        corners << opened->window()->geometry().topLeft();
        // A second click keeps the open window.
        QTest::mouseClick(button(each.button), Qt::LeftButton);
        // The same controller as before, so the second click neither replaced the window nor built
        // another.
        EXPECT_EQ((toolbar.*each.window)(), opened);
    }
}

TEST_F(ToolbarTests, TheSlideShowSwapsTheToolbarForOneStrip)
{
    m_fixture.make();
    // The toolbar has to be visible first; otherwise the check that the show hides it would pass
    // without anything being done.
    m_fixture.toolbar->show();
    m_fixture.runner.clear();

    m_fixture.platform.center.post(kNotificationSlideShowStarted);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_fixture.toolbar->isVisible());
    EXPECT_EQ(shownStrips().size(), 1);
    // Signed out with no questions: PowerPoint gets the focus.
    EXPECT_TRUE(m_fixture.runner.scripts().join(u' ').contains(QStringLiteral("activate")));

    // A second start replaces the strip and closes the first one's window.
    m_fixture.platform.center.post(kNotificationSlideShowStarted);
    QCoreApplication::processEvents();
    // The factory has run twice by now and both windows carry the same name, so a first strip left
    // open would make this 2.
    EXPECT_EQ(shownStrips().size(), 1);

    m_fixture.platform.center.post(kNotificationSlideShowEnded);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.toolbar->isVisible());
    EXPECT_TRUE(shownStrips().isEmpty());
    EXPECT_FALSE(m_fixture.toolbar->lecternWindowController());
    EXPECT_TRUE(m_fixture.analyticsEvents().contains(QStringLiteral("presentationEnded")));

    // An end without a start shows the toolbar and closes nothing.
    m_fixture.platform.center.post(kNotificationSlideShowEnded);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.toolbar->isVisible());
}

// The opposite case to the signed-out show, where PowerPoint is activated: with an account and at
// least one question, the show opens the mobile responses window and PowerPoint is left alone.
TEST_F(ToolbarTests, SignedInWithQuestionsTheShowOpensTheSessionWindowInsteadOfPowerPoint)
{
    m_fixture.make();
    m_fixture.signIn();
    // The question must be in the session before the show starts, as the choice between the window
    // and PowerPoint is made when the start is handled.
    session()->addQuestion(std::make_shared<ZRShortAnswerQuestion>());
    m_fixture.runner.clear();
    m_fixture.platform.center.post(kNotificationSlideShowStarted);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.toolbar->mobileResponsesWindowController());
    EXPECT_FALSE(m_fixture.runner.scripts().join(u' ').contains(QStringLiteral("activate")));
}

TEST_F(ToolbarTests, TwoJoinSlidesGetTheSessionsJoinCodeInListOrder)
{
    m_fixture.make();
    auto first = std::make_shared<ZRJoinInfoSlide>();
    auto second = std::make_shared<ZRJoinInfoSlide>();
    session()->addQuestion(first);
    // An ordinary question between the two join slides checks that it is passed over and that the
    // slides around it keep their order.
    session()->addQuestion(std::make_shared<ZRShortAnswerQuestion>());
    session()->addQuestion(second);
    m_fixture.runner.clear();

    m_fixture.platform.center.post(kMobileResponseSessionCreated, ZRVXSession{});
    QCoreApplication::processEvents();

    QList<ZRPowerPointMacro> updates;
    // Other macros may be recorded as well, so the updates are picked out by name while their
    // order is kept.
    for (const ZRPowerPointMacro& macro : macros()) {
        if (macro.name == QLatin1String("UpdateJoinInfo"))
            updates << macro;
    }
    ASSERT_EQ(updates.size(), 2);
    const QString joinCode = session()->getJoinInformation().joinCode;
    // With an empty join code the comparison below could pass with nothing sent, so this has to
    // hold first.
    ASSERT_FALSE(joinCode.isEmpty());
    for (int i = 0; i < 2; ++i) {
        const QString guid = (i == 0 ? first : second)->guid();
        // The slide is addressed by its guid in capitals without the dashes, so "ab12-cd34" would
        // be sent as "AB12CD34".
        EXPECT_EQ(updates.at(i).parameters.at(0), guid.toUpper().remove(u'-'));
        EXPECT_TRUE(updates.at(i).parameters.at(1).endsWith(QStringLiteral("_JoinQR.png")));
        EXPECT_EQ(updates.at(i).parameters.at(2), joinCode);
        EXPECT_EQ(updates.at(i).parameters.at(3), ZRServerURLs::pollingDomain());
        EXPECT_EQ(updates.at(i).parameters.at(4), QString()) << "no channel text without clicker support";
    }
    // The second slide's picture replaced the first's, which its slide holds a copy of.
    EXPECT_FALSE(QFileInfo::exists(updates.at(0).parameters.at(1)));
    // The two updates name different files, and of these only the later one is left on disk.
    EXPECT_TRUE(QFileInfo::exists(updates.at(1).parameters.at(1)));
}

TEST_F(ToolbarTests, HelpAndFeedbackWithoutABrowserSayWhereToGo)
{
    m_fixture.make();
    m_fixture.platform.setBrowserAvailable(false);
    // Alerts raised before the clicks are skipped by their count, so positions 0 and 1 below
    // belong to help and feedback in the order they were pressed.
    const qsizetype before = m_fixture.alerts->alerts().size();
    QTest::mouseClick(button(QStringLiteral("helpButton")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("feedbackButton")), Qt::LeftButton);
    const QList<ScriptedAlertResponder::Alert> alerts = m_fixture.alerts->alerts().mid(before);
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_TRUE(alerts.at(0).message.contains(ZRServerURLs::supportPageURL()));
    EXPECT_TRUE(alerts.at(1).message.contains(ZRServerURLs::feedbackBoardURL()));
    EXPECT_TRUE(alerts.at(0).message.startsWith(QStringLiteral("No web browser could be started.")));
}

TEST_F(ToolbarTests, WebPagesOpenTheirAddressesAndProfileAndCoursePagesOnlySigned)
{
    // The course id is made of characters with a meaning in addresses. Each must arrive encoded,
    // "/" as %2F, "?" as %3F, "=" as %3D and "#" as %23, or the id would split the path or begin a
    // query or fragment. The list is set before make(), so the first menu already has the course.
    m_fixture.gateway.courseList = {{QStringLiteral("Biology"), QStringLiteral("b/1?x=#y")}};
    m_fixture.make();
    m_fixture.signIn();
    QTest::mouseClick(button(QStringLiteral("feedbackButton")), Qt::LeftButton);
    QTest::mouseClick(button(QStringLiteral("helpButton")), Qt::LeftButton);
    // Help can be reached through the button and through this segue; both open the support page,
    // which is why its address is expected twice.
    m_fixture.toolbar->performSegue(QStringLiteral("showHelp"));
    QTest::mouseClick(button(QStringLiteral("userInfoButton")), Qt::LeftButton);
    // Courses come after the other items, so with a single course the last action is that course.
    QAction* course = m_fixture.toolbar->resultsMenu()->actions().constLast();
    m_fixture.toolbar->resultsMenuItemClicked(course);

    // Paths are appended to this address without a slash of their own, so it is expected to end
    // with one.
    const QString instructor = ZRServerURLs::instructorServerURL();
    EXPECT_EQ(m_fixture.platform.openedURLs(),
              (QList<QUrl>{QUrl(ZRServerURLs::feedbackBoardURL()), QUrl(ZRServerURLs::supportPageURL()),
                           QUrl(ZRServerURLs::supportPageURL()),
                           QUrl(instructor + QStringLiteral("usersettings/profile?signature=s")),
                           QUrl(instructor + QStringLiteral("course/b%2F1%3Fx%3D%23y/results/sessions?signature=s"))}));
    // Signed addresses are not logged.
    for (const RecordingLogger::Entry& entry : m_fixture.platform.logger.entries())
        EXPECT_FALSE(entry.message.contains(QStringLiteral("signature"))) << entry.message.toStdString();
}

TEST_F(ToolbarTests, OnlyInstructorPagesOfTheRegionAreSigned)
{
    const QString instructor = ZRServerURLs::instructorServerURL();
    struct Case {
        QString address;
        bool signable;
    };
    // Both the scheme and the whole host must match. The rejected rows are another host, the right
    // host over http, a longer host that merely begins with the right one, which a comparison of
    // leading text could let through, and an empty address.
    const QList<Case> cases{
        {instructor + QStringLiteral("usersettings/profile"), true},
        {QStringLiteral("https://elsewhere.example/usersettings/profile"), false},
        {QStringLiteral("http://") + QUrl(instructor).host() + QStringLiteral("/profile"), false},
        {QStringLiteral("https://") + QUrl(instructor).host() + QStringLiteral(".evil.example/"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZRAccountServerWebService::isInstructorPage(c.address), c.signable) << c.address.toStdString();
}

TEST_F(ToolbarTests, TheResultsMenuListsTheCoursesUnderItsTitleAndRebuildsWithoutDuplicates)
{
    m_fixture.make();
    // Fetched once and used to the end of the test, so the toolbar has to refill this same menu
    // and not put a new one in its place.
    const QMenu* menu = m_fixture.toolbar->resultsMenu();
    // Two actions but one visible text, because a hidden item is counted here and left out by
    // menuTexts.
    EXPECT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menuTexts(menu), QStringList{QStringLiteral("No Courses Available")});
    // The "No Courses Available" state has no course to open, so a click on an item must not lead
    // to any page.
    m_fixture.toolbar->resultsMenuItemClicked(menu->actions().at(1));
    EXPECT_TRUE(m_fixture.platform.openedURLs().isEmpty());

    m_fixture.gateway.courseList = {{QStringLiteral("Biology"), QStringLiteral("b1")},
                                    {QStringLiteral("Chemistry"), QStringLiteral("c1")}};
    m_fixture.toolbar->updateResultsMenuCourses();
    // The second call is the point of the test: if a rebuild did not remove the earlier entries,
    // Biology and Chemistry would now be listed twice.
    m_fixture.toolbar->updateResultsMenuCourses();
    EXPECT_EQ(menuTexts(menu),
              (QStringList{QStringLiteral("Courses"), QStringLiteral("Biology"), QStringLiteral("Chemistry")}));
    // One hidden item, the "Courses" heading and two courses make 4, so the courses start at index
    // 2 and Chemistry, whose id is the object name, is at 3.
    EXPECT_EQ(menu->actions().size(), 4) << "the title item stays first";
    EXPECT_EQ(menu->actions().at(3)->objectName(), QStringLiteral("c1"));

    m_fixture.gateway.courseList = {{QStringLiteral("Q&A"), QStringLiteral("q1")}};
    m_fixture.toolbar->updateResultsMenuCourses();
    // In a menu text a single "&" marks a shortcut letter, so the name has to be stored as "Q&&A".
    // iconText() removes the markers and gives "Q&A" back; without the doubling it would be "QA".
    EXPECT_EQ(menu->actions().at(2)->iconText().trimmed(), QStringLiteral("Q&A"));
}

// The toolbar goes (the program quits, say) while one of its modal windows is up: the window goes
// with it, and nothing the toolbar meant to do after the window runs on it.
TEST_F(ToolbarTests, ToolbarDestroyedWhileAModalWindowIsUpTakesTheWindowAlong)
{
    registerSettingsStoryboard();
    // With an empty region the sign-in button opens the window that asks for one, which is the
    // third window tried below.
    m_fixture.platform.settings.systemSettings().setRegion(QString());
    // The buttons are looked up when an entry runs and not when the table is built, since each
    // round has a new toolbar with new buttons.
    const std::vector<std::pair<const char*, std::function<void()>>> openings = {
        {"preferences", [this] { m_fixture.toolbar->showPreferences(std::nullopt); }},
        {"clicker settings", [this] { m_fixture.toolbar->buttonClicked(button(QStringLiteral("receiverButton"))); }},
        {"server region", [this] { m_fixture.toolbar->buttonClicked(button(QStringLiteral("signInSignOutButton"))); }},
    };
    for (const auto& [name, open] : openings) {
        SCOPED_TRACE(name);
        m_fixture.make();
        // Set up before open(), so it is already waiting when the modal window appears and can
        // destroy the toolbar underneath it.
        const ModalOwnerTeardown teardown([&] { m_fixture.toolbar.reset(); });
        open();

        ASSERT_TRUE(teardown.waitForTeardown());
        EXPECT_TRUE(teardown.windowWasShown());
        EXPECT_FALSE(teardown.window()) << "the window outlived its toolbar";
        // Gives the event loop a little time for anything still queued behind the closed window,
        // such as a follow-up window, which the next check would then find.
        QTest::qWait(20);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

// Without a server region, signing in asks for one first; the sign-in window follows only once
// one was chosen.
TEST_F(ToolbarTests, SignInWithoutARegionOpensTheSignInWindowOnlyAfterOneIsChosen)
{
    registerSignInStoryboard();
    // Recognises the sign-in window by a button it contains, since the toolbar is not asked for a
    // controller here.
    const auto signInShown = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->findChild<QWidget*>(QStringLiteral("workOfflineButton")))
                return true;
        return false;
    };
    for (const auto& [pressed, signsIn] : {std::pair{"cancelButton", false}, std::pair{"continueButton", true}}) {
        SCOPED_TRACE(pressed);
        // Cleared at the start of each round, before the toolbar is made, so that both rounds are
        // asked for a region.
        m_fixture.platform.settings.systemSettings().setRegion(QString());
        m_fixture.make();
        m_fixture.toolbar->buttonClicked(button(QStringLiteral("signInSignOutButton")));
        QWidget* regionWindow = QApplication::activeModalWidget();
        ASSERT_TRUE(regionWindow);
        EXPECT_FALSE(signInShown());

        QTest::mouseClick(regionWindow->findChild<QPushButton*>(QString::fromLatin1(pressed)), Qt::LeftButton);

        // For the cancel round this waits the full 2000 ms and then returns false, which also
        // rules out a window that opens late. For the continue round it returns as soon as the
        // window is seen.
        EXPECT_EQ(QTest::qWaitFor(signInShown, 2000), signsIn);
        // Cancelling must leave the region empty, while continuing must have stored one, so the
        // two values are opposites in both rounds.
        EXPECT_EQ(m_fixture.platform.settings.systemSettings().region().isEmpty(), !signsIn);
        // Ends the round by destroying the toolbar, so the next one begins with a newly made
        // toolbar and no leftovers from the previous one.
        m_fixture.toolbar.reset();
    }
    // The current region is static and would outlive this test, so it is cleared for the tests
    // that run after it.
    ZRServerURLs::setCurrentRegion(std::nullopt);
}

} // namespace
