/*
 * Runs the whole presenter in a temporary home and works through its controls as a user would. One
 * long test launches it, goes through the dashboard, the application menu and a full simulated
 * session, then ends a second session by Quit and a third by a termination signal. The press
 * functions share that one running program, so each has to leave the state the next one starts
 * from, such as signed out or with anonymous polling off. Their common helpers press a control and
 * wait for its effect, because windows, polls and sign-in may finish later. A short second test
 * compares the process-wide services with the shared platform's.
 */
#include "AppDelegate.h"
#include "AppKit/ZRMainWindowController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/ZRTerminationSignals.h"
#include "Freestand/ZRFreestandViewController.h"
#include "Freestand/ZROptionsMenuController.h"
#include "Freestand/ZRQuestionMenuController.h"
#include "PresenterServices.h"
#include "PresenterStoryboards.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKSettings/ZRSettingsController.h"
#include "support/ModalWindowCloser.h"
#include "support/PageRecorder.h"
#include "support/SharedPlatformExpectations.h"
#include "support/ShownWidgets.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

namespace {

using ShownWidgets::entries;
using ShownWidgets::press;
using ShownWidgets::shows;
using ShownWidgets::visibleButtons;

// The presenter as the program builds it: the root over PresenterServices::processWide(), with
// only the screen capture replaced by a fixed picture (the service is the offline stand-in the
// program has), pressed control by control.
class PresenterAsBuiltTest : public ::testing::Test
{
protected:
    PresenterAsBuiltTest()
    {
        // The program's folders and settings live in this home.
        qputenv("HOME", m_home.path().toUtf8());
        // Pages the program opens go to the recorder instead of a browser, so the tests can read
        // which address was asked for.
        for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")})
            QDesktopServices::setUrlHandler(scheme, &m_pages, "open");
        registerPresenterStoryboards();
        // A local copy: replacing its screenshot function below leaves the process-wide services
        // as they are.
        PresenterServices::Platform platform = PresenterServices::processWide();
        m_screen.fill(Qt::darkGreen);
        // Notes which window was to be captured and hands back the fixed picture. It uses members
        // of the fixture, so the services holding it must not outlive them.
        platform.screenshot = [this](QWidget* window) {
            m_captured = window;
            return std::optional<QImage>(m_screen);
        };
        m_services = std::make_unique<PresenterServices>(std::move(platform));
        AppDelegate& delegate = m_services->appDelegate();
        // The handler can outlive this fixture, so it holds a guarded pointer. Once the delegate
        // is destroyed the pointer reads null and a signal does nothing here.
        forwardTerminationSignals([target = QPointer(&delegate)] {
            if (target)
                target->terminateOnSignal();
        });
    }
    ~PresenterAsBuiltTest() override
    {
        // The handlers are registered for the whole process and point at m_pages. The destructor
        // body runs before the members are destroyed, so they are withdrawn while the recorder
        // still exists.
        for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("mailto")})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    AppDelegate& delegate() { return m_services->appDelegate(); }
    QWidget* mainWindow() { return delegate().mainWindowController()->window(); }
    ZRFreestandPollingSession& session() { return m_services->pollingSession(); }
    bool signedIn() const { return ZRAccountInfo::sharedInfo().userAccount() != nullptr; }
    // Waits for the wanted state and also for the session to have no task running. The state alone
    // could already have changed while the opening or closing was still being finished, and the
    // next press would then meet a busy session.
    bool waitPolling(bool polling)
    {
        return QTest::qWaitFor([&] { return session().polling() == polling && !session().isAnyTaskInProgress(); },
                               5000);
    }
    // Presses a control that opens a window closed by its button of that name; true when it was shown.
    bool pressClosing(QWidget* in, const QString& control, const QString& closeButton,
                      std::function<void(QWidget*)> look = {})
    {
        // The closer has to exist before the press: a modal window may run its own event loop
        // inside press(), and then nothing after that line would run until the window is closed.
        // The optional look function inspects the window while it is still open.
        ModalWindowCloser closer(closeButton, std::move(look));
        press(in, control);
        return QTest::qWaitFor([&] { return closer.closed(); });
    }
    bool triggerClosing(QAction* action, const QString& closeButton, std::function<void(QWidget*)> look = {})
    {
        // The same order as for a button: first the closer, then the trigger that may block.
        ModalWindowCloser closer(closeButton, std::move(look));
        action->trigger();
        return QTest::qWaitFor([&] { return closer.closed(); });
    }
    // The alert a control shows, answered with its first button.
    QString alertOf(const std::function<void()>& control)
    {
        ModalWindowCloser closer({});
        control();
        // If no alert is closed in time the result is an empty text, so the caller's comparison
        // with the expected message fails.
        return QTest::qWaitFor([&] { return closer.closed(); }) ? closer.text() : QString();
    }
    void signInOffline()
    {
        // A fatal failure in a helper only returns from that helper. The wrapper makes this
        // function stop as well, instead of waiting for an account that will not come.
        ASSERT_NO_FATAL_FAILURE(ShownWidgets::workOffline());
        ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn(); }));
    }
    // From the dashboard's Freestand button to the strip of a simulated session.
    QWidget* startSession()
    {
        press(mainWindow(), QStringLiteral("startFreestandButton"));
        // Asked after the press, because pressing is what brings up the sign-in when there is no
        // account. In the long test only the first session signs in; the later ones go straight to
        // the session choice.
        if (!signedIn())
            signInOffline();
        QWidget* sessions = nullptr;
        // The lambda assigns and tests at once: a null result keeps the wait going, and the first
        // window found ends it and stays in the variable.
        if (!QTest::qWaitFor(
                [&] { return (sessions = ShownWidgets::windowWith(QStringLiteral("simulatedSessionButton"))); }))
            return nullptr;
        press(sessions, QStringLiteral("simulatedSessionButton"));
        QWidget* strip = nullptr;
        // A strip that does not appear in time gives null, which the callers assert on.
        return QTest::qWaitFor([&] { return (strip = ShownWidgets::windowWith(QStringLiteral("freestandWindow"))); })
            ? strip
            : nullptr;
    }
    // These return void because the ASSERT macros leave a function by a plain return. A fatal
    // failure ends only the function it occurs in.
    void pressDashboard();
    void pressApplicationMenu();
    void pressStrip(QWidget* strip);
    void pressQuestionMenu(QWidget* strip, ZRFreestandViewController& controller);
    void pressOptionsMenu(QWidget* strip, ZRFreestandViewController& controller);
    // Opens the strip's quick question and closes it again.
    void pollOnce(QWidget* strip)
    {
        press(strip, QStringLiteral("btnOutletOpenClosePolling"));
        ASSERT_TRUE(waitPolling(true));
        press(strip, QStringLiteral("btnOutletOpenClosePolling"));
        ASSERT_TRUE(waitPolling(false));
    }

    // The services come last and are therefore destroyed first, while the home folder, the page
    // recorder and the picture they use still exist.
    QTemporaryDir m_home;
    PageRecorder m_pages;
    QImage m_screen{320, 200, QImage::Format_RGB32};
    // Used only for comparing addresses. It is cleared before each question, so a value left from
    // an earlier capture cannot pass for a new one.
    QWidget* m_captured = nullptr;
    std::unique_ptr<PresenterServices> m_services;
};

void PresenterAsBuiltTest::pressDashboard()
{
    QWidget* main = mainWindow();
    ASSERT_FALSE(signedIn());
    // The full list of names is compared, so a button too many fails just as a missing one does.
    // Signed out, the feedback, results, receiver and user buttons must not be there.
    EXPECT_EQ(visibleButtons(main),
              "powerPointDisabledButton settingsButton signInButton startFreestandButton startPowerPointButton");
    // Without PowerPoint its button is off, and the one beside it says why.
    EXPECT_FALSE(main->findChild<QPushButton*>(QStringLiteral("startPowerPointButton"))->isEnabled());

    EXPECT_TRUE(pressClosing(main, QStringLiteral("settingsButton"), QStringLiteral("closeButton"),
                             [](QWidget* window) { EXPECT_TRUE(window->findChild<QTabWidget*>()); }));

    press(main, QStringLiteral("powerPointDisabledButton"));
    QWidget* disabled = ShownWidgets::windowWith(QStringLiteral("powerPointDisabledWindow"));
    ASSERT_TRUE(disabled);
    press(disabled, QStringLiteral("okButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ShownWidgets::windowWith(QStringLiteral("powerPointDisabledWindow")); }));

    // A fresh start knows no region: the region is asked for first, then the sign-in window.
    EXPECT_TRUE(pressClosing(main, QStringLiteral("signInButton"), QStringLiteral("continueButton")));
    // The press above already led on to the sign-in once the region window closed, so no second
    // press is needed.
    signInOffline();
    // The account can be set before the dashboard has redrawn itself. Waiting for the user button
    // keeps the next check from reading the old set of buttons.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(main, QStringLiteral("userButton")); }));
    // Signing in adds four buttons and takes none away. The sign-in button stays, and the same
    // button signs out at the end of this function.
    EXPECT_EQ(visibleButtons(main),
              "feedbackButton powerPointDisabledButton receiverButton resultsButton "
              "settingsButton signInButton startFreestandButton startPowerPointButton "
              "userButton");
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("nameLabel"))->text(), QStringLiteral("Ada Byron"));

    EXPECT_EQ(alertOf([&] { press(main, QStringLiteral("userButton")); }),
              QStringLiteral("This page needs the polling service, which cannot be reached from here."));

    press(main, QStringLiteral("feedbackButton"));
    // Exactly one page so far, which also proves that the user button only raised its alert and
    // opened nothing.
    ASSERT_EQ(m_pages.pages.size(), 1);
    EXPECT_EQ(m_pages.pages.last(), QUrl(PresenterServices::kDefaultFeedbackPageAddress));

    press(main, QStringLiteral("resultsButton"));
    QMenu* results = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (results = ShownWidgets::menu(QStringLiteral("resultsMenu"))); }));
    ASSERT_FALSE(results->actions().isEmpty());
    EXPECT_EQ(results->actions().first()->text(), QStringLiteral("No Courses Available"));
    // The popup is closed by hand, since none of its entries is chosen and an open menu would
    // catch the following presses.
    results->hide();

    EXPECT_TRUE(
        pressClosing(main, QStringLiteral("receiverButton"), QStringLiteral("cancelButton"), [](QWidget* window) {
            EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("clickerSupportEnabled")));
        }));

    // Sign out, and the stored account is forgotten.
    press(main, QStringLiteral("signInButton"));
    // The account is gone as soon as the press returns, whereas the dashboard may redraw later, so
    // only the button is waited for.
    EXPECT_FALSE(signedIn());
    EXPECT_TRUE(ZRSettingsController::sharedInstance().systemSettings().offlineAccount().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shows(main, QStringLiteral("userButton")); }));
}

void PresenterAsBuiltTest::pressApplicationMenu()
{
    // The cast is unchecked and relies on the main window being a QMainWindow, the class that
    // provides the menu bar.
    auto* bar = static_cast<QMainWindow*>(mainWindow())->menuBar();
    ASSERT_TRUE(bar);
    QStringList titles;
    for (QAction* menu : bar->actions()) {
        for (QAction* item : entries(*menu->menu()))
            titles << item->text();
    }
    // Joining the titles of all menus into one text checks their order and their number together
    // with their wording.
    EXPECT_EQ(titles.join(u'|').toStdString(), "About Corvina|Preferences…|Hide Corvina|Quit Corvina|Corvina Help");

    // About opens a tabbed window and has to land on the right page: the product label is searched
    // for in the current tab only, so a window showing another tab fails.
    EXPECT_TRUE(triggerClosing(delegate().menu().aboutItem(), QStringLiteral("closeButton"), [](QWidget* window) {
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        EXPECT_TRUE(tabs->currentWidget()->findChild<QWidget*>(QStringLiteral("productLabel")));
    }));
    EXPECT_TRUE(triggerClosing(delegate().menu().preferencesItem(), QStringLiteral("closeButton")));

    // Help has no effect.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    delegate().menu().helpItem()->trigger();
    // Waits long enough for a window to come up if one were to. The loop below accepts a new
    // top-level widget only while it is hidden.
    QTest::qWait(50);
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_TRUE(before.contains(window) || !window->isVisible());

    // Hide leaves the windows where the window system brings them back.
    delegate().menu().hideItem()->trigger();
    QCoreApplication::processEvents();
    // Qt counts a minimised window as visible, so both checks hold together. A window that had
    // been hidden outright would fail the second.
    EXPECT_TRUE(mainWindow()->isMinimized());
    EXPECT_TRUE(mainWindow()->isVisible());
    // Brought back for the steps that follow, which press buttons on this window.
    mainWindow()->showNormal();
}

void PresenterAsBuiltTest::pressQuestionMenu(QWidget* strip, ZRFreestandViewController& controller)
{
    press(strip, QStringLiteral("btnOutletOpenClosePollingWithOptions"));
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = ShownWidgets::menu(QStringLiteral("menuQuestions"))); }));
    // The popup is closed and its actions are triggered directly. They belong to the menu and stay
    // valid while it is hidden, so the list can be walked without opening it for each item.
    menu->hide();
    const QList<QAction*> items = entries(*menu);
    // Two entries for each answer count and five others. A change to the menu has to change this
    // sum too.
    EXPECT_EQ(items.size(), 2 * ZRQuestionMenuController::kAnswerCounts + 5);
    for (QAction* item : items) {
        const QString title = item->text();
        m_captured = nullptr;
        item->trigger();
        ASSERT_TRUE(waitPolling(true)) << title.toStdString();
        const std::shared_ptr<ZRQuestion> opened = session().currentlyPolledQuestion();
        ASSERT_TRUE(opened) << title.toStdString();
        // Only the hot spot entry is checked for a capture. The test has switched the sending of
        // screenshots off, so this also shows that a hot spot question takes its picture
        // regardless of that setting.
        if (item == controller.controllerQuestionMenu()->menuItemHotspot()) {
            EXPECT_EQ(m_captured, strip) << "the capture is of the strip's own window";
            EXPECT_TRUE(std::dynamic_pointer_cast<ZRHotSpotQuestion>(opened));
        }
        // Each poll is closed before the next item. Otherwise waitPolling(true) would be satisfied
        // by the poll still open, and the next item would prove nothing.
        press(strip, QStringLiteral("btnOutletOpenClosePolling"));
        ASSERT_TRUE(waitPolling(false)) << title.toStdString();
    }
}

void PresenterAsBuiltTest::pressOptionsMenu(QWidget* strip, ZRFreestandViewController& controller)
{
    press(strip, QStringLiteral("btnOutletOptions"));
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (menu = ShownWidgets::menu(QStringLiteral("menuOptions"))); }));
    menu->hide();
    ZROptionsMenuController& options = *controller.controllerOptionsMenu();
    // Pairs each action with the effect it must have. The loop runs over the menu and not over
    // this table, so a new entry without a check here fails instead of being passed over.
    const std::map<QAction*, std::function<void()>> checks{
        {options.menuItemChat(), [&] { EXPECT_TRUE(controller.windowControllerChat()->window()->isVisible()); }},
        {options.menuItemParticipants(),
         [&] { EXPECT_TRUE(controller.windowControllerParticipant()->window()->isVisible()); }},
        {options.menuItemResponses(),
         [&] { EXPECT_TRUE(controller.windowControllerResponses()->window()->isVisible()); }},
        {options.menuItemJoinInformation(),
         [&] { EXPECT_TRUE(controller.windowControllerJoinInfo()->window()->isVisible()); }},
        {options.menuItemAnonymous(),
         [&] { EXPECT_EQ(options.menuItemAnonymous()->text(), QStringLiteral("Disable Anonymous")); }},
        {options.menuItemFeedback(),
         [&] { EXPECT_EQ(m_pages.pages.last(), QUrl(PresenterServices::kDefaultFeedbackPageAddress)); }},
    };
    for (QAction* item : entries(*menu)) {
        // Handled apart from the table because it opens a window that needs a closer in place
        // before the trigger.
        if (item == options.menuItemPreferences()) {
            EXPECT_TRUE(triggerClosing(item, QStringLiteral("closeButton")));
            continue;
        }
        const auto check = checks.find(item);
        ASSERT_NE(check, checks.end()) << item->text().toStdString();
        item->trigger();
        QCoreApplication::processEvents();
        check->second();
    }
    // Back to polling with names.
    options.menuItemAnonymous()->trigger();
}

void PresenterAsBuiltTest::pressStrip(QWidget* strip)
{
    auto* controller = strip->findChild<ZRFreestandViewController*>();
    ASSERT_TRUE(controller);
    // The expand button is not in the list because a new strip starts expanded; it appears only
    // after shrinking.
    EXPECT_EQ(visibleButtons(strip),
              "btnOutletDecrementCountdown btnOutletEnd btnOutletIncrementCountdown "
              "btnOutletOpenClosePolling btnOutletOpenClosePollingWithOptions "
              "btnOutletOptions btnOutletShowChart btnOutletShrink btnProgressCountdown "
              "receiverButton");

    // The simulated audience is connected.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The label sits in a window of its own, not in the strip, so it is searched for among all
        // shown windows. A missing window simply means trying again.
        const QWidget* panel = ShownWidgets::windowWith(QStringLiteral("participantCountLabel"));
        return panel
            && panel->findChild<QLabel*>(QStringLiteral("participantCountLabel"))->text() == QStringLiteral("10");
    }));

    // Open polling, then the countdown controls while it is open.
    press(strip, QStringLiteral("btnOutletOpenClosePolling"));
    ASSERT_TRUE(waitPolling(true));
    ASSERT_TRUE(session().currentlyPolledQuestion());
    auto* countdown = strip->findChild<QLabel*>(QStringLiteral("lblProgressCountdown"));
    // The text is kept before stepping, so the check needs no fixed time: one step up has to
    // change it and one step down has to bring back the same text.
    const QString time = countdown->text();
    press(strip, QStringLiteral("btnOutletIncrementCountdown"));
    EXPECT_NE(countdown->text(), time);
    press(strip, QStringLiteral("btnOutletDecrementCountdown"));
    EXPECT_EQ(countdown->text(), time);
    // The countdown is left running when the poll is closed, so closing has to work with an active
    // countdown too.
    press(strip, QStringLiteral("btnProgressCountdown"));
    EXPECT_TRUE(controller->countdownRunning());
    press(strip, QStringLiteral("btnOutletOpenClosePolling"));
    ASSERT_TRUE(waitPolling(false));

    press(strip, QStringLiteral("btnOutletShowChart"));
    // The chart may or may not be showing at this point, so the label is compared with the actual
    // state and not with a fixed word. The two presses then prove that the button turns the state
    // round.
    EXPECT_EQ(controller->chartVisible() ? QStringLiteral("Hide") : QStringLiteral("Show"),
              strip->findChild<QPushButton*>(QStringLiteral("btnOutletShowChart"))->text());
    const bool chartShown = controller->chartVisible();
    press(strip, QStringLiteral("btnOutletShowChart"));
    EXPECT_NE(controller->chartVisible(), chartShown);
    // Whatever the state after the two presses, the chart ends up showing. That is needed for the
    // next wait, as a hidden chart takes no question.
    if (!controller->chartVisible())
        press(strip, QStringLiteral("btnOutletShowChart"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller->chartQuestion() != nullptr; }));

    pressQuestionMenu(strip, *controller);
    pressOptionsMenu(strip, *controller);

    EXPECT_TRUE(pressClosing(strip, QStringLiteral("receiverButton"), QStringLiteral("cancelButton")));

    press(strip, QStringLiteral("btnOutletShrink"));
    EXPECT_FALSE(controller->expanded());
    EXPECT_FALSE(shows(strip, QStringLiteral("btnOutletShrink")));
    press(strip, QStringLiteral("btnOutletExpand"));
    EXPECT_TRUE(controller->expanded());

    // End asks first; the dashboard comes back.
    EXPECT_EQ(alertOf([&] { press(strip, QStringLiteral("btnOutletEnd")); }),
              QStringLiteral("Are you sure you want to end this session?"));
    // Both conditions are needed: the dashboard has to be visible and the delegate has to have let
    // go of the session before another one can be started.
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow()->isVisible() && !delegate().freestandPolling(); }, 5000));
    EXPECT_FALSE(ShownWidgets::windowWith(QStringLiteral("freestandWindow")));
}

// The order is part of the test. The dashboard part ends signed out, so the first session has to
// go through the sign-in, and the signal comes last because it ends the event loop.
TEST_F(PresenterAsBuiltTest, EveryControlDoesWhatItsLabelSays)
{
    ZRSettingsController::sharedInstance().softwareSettings().setFreestandSendScreenshots(false);
    // Called by hand because the application's event loop is not running yet; exec() is entered
    // only for the signal at the end.
    delegate().applicationDidFinishLaunching();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mainWindow()->isVisible());

    pressDashboard();
    pressApplicationMenu();

    QWidget* strip = startSession();
    ASSERT_TRUE(strip);
    pressStrip(strip);

    // A second session starts clean, and Quit during it ends the session, not the program.
    strip = startSession();
    ASSERT_TRUE(strip);
    auto* controller = strip->findChild<ZRFreestandViewController*>();
    // The first session left its chart holding a question, so a null here shows that nothing was
    // carried over into the new strip.
    EXPECT_EQ(controller->chartQuestion(), nullptr);
    pollOnce(strip);
    delegate().menu().quitItem()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow()->isVisible() && !delegate().freestandPolling(); }, 5000));

    // A termination signal during a session ends it and the program, within five seconds.
    strip = startSession();
    ASSERT_TRUE(strip);
    QElapsedTimer elapsed;
    // The zero timer fires only once the event loop runs, so the signal arrives inside exec() and
    // not before it, when there would be no loop to end.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    // A way out if the signal is ignored: after ten seconds the loop ends with 1, so the check for
    // 0 fails instead of the test hanging. The recorder as context object drops the timer when the
    // fixture goes, so it cannot fire in a later test.
    QTimer::singleShot(10000, &m_pages, [] { QCoreApplication::exit(1); });
    elapsed.start();
    EXPECT_EQ(QApplication::exec(), 0);
    // The measured time starts just before exec(), so it covers the signal, the end of the session
    // and the end of the loop. The limit of 5000 ms lies well below the ten-second way out.
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_FALSE(delegate().freestandPolling());
}

TEST(PresenterProcessWideServices, AreBuiltOnTheSharedPlatformServices)
{
    // The process-wide settings and folders live in this home.
    const QTemporaryDir home;
    // Set before either processWide() call, as it has to be in place by the time the services look
    // for their folders.
    qputenv("HOME", home.path().toUtf8());
    expectSharedInstances(PresenterServices::processWide(), ZRSharedPlatformServices::processWide());
}

} // namespace
