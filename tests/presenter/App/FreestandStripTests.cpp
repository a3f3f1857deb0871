/*
 * Tests the freestand polling strip by working its widgets and reading back what they show. The
 * fixture fixes the settings, opens the strip from its storyboard and counts the end-of-session
 * notifications. The tests then click buttons found by object name, post notifications or call the
 * controller, and let the event loop run where a result may arrive late. One test near the end
 * builds the controller directly on a notification centre of its own, so that the test alone
 * answers the end prompt. The settings are a shared instance, so values a strip reads on opening
 * have to be set before openStrip().
 */
#include "AppKit/SheetWindow.h"
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRFreestandFloatingWindow.h"
#include "Freestand/ZRFreestandViewController.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZRPresenterNotifications.h"
#include "support/ModalOwnerTeardown.h"
#include "support/WindowCheck.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FreestandStripTests : public ::testing::Test
{
protected:
    // The settings instance outlives a single test, so the values the tests count on are written
    // here, before a strip exists. A countdown time of 30, for example, is what the idle strip
    // later shows as 00:30.
    FreestandStripTests()
        : m_fixture(PresenterFixture::Strip::real)
    {
        ZRSoftwareSettings& software = ZRSettingsController::sharedInstance().softwareSettings();
        software.setFreestandCountdownTime(30);
        software.setFreestandShowResults(ZRShowResultsType::afterPolling);
        software.setClickerSupportEnabled(false);
        // An empty frame means no remembered place, so the strip goes to its first position near
        // the top of the screen instead of where an earlier test left it.
        ZRSettingsController::sharedInstance().systemSettings().setFreestandWindowFrame({});
        m_observers.push_back(NotificationCenter::defaultCenter().addObserver(
            kNotificationEndSessionPrompt, [this](const Notification& notification) {
                // object() yields a pointer to the payload, and a prompt without one is not
                // recorded. The list therefore holds the value of each prompt in the order they
                // came, which lets a test check both how many there were and what they carried.
                if (const auto* action = notification.object(kNotificationEndSessionPrompt))
                    m_endPrompts << static_cast<int>(*action);
            }));
        m_observers.push_back(NotificationCenter::defaultCenter().addObserver(
            kNotificationEndSessionFreestand, [this](const Notification&) { ++m_sessionEnds; }));
    }

    // The returned controller belongs to the window held in m_window and dies with it. Null comes
    // back when the storyboard gives no window controller or its content is another type, so
    // callers assert on the result before using it. In a second call the new window is built
    // before the assignment drops the old one; a test that needs the old strip gone first resets
    // m_window itself.
    ZRFreestandViewController* openStrip()
    {
        m_window = controllerCast<WindowController>(
            Storyboard::named(ZRDashboardViewController::kFreestandStoryboardName).instantiateInitialController());
        if (!m_window)
            return nullptr;
        m_window->showWindow();
        QCoreApplication::processEvents();
        return qobject_cast<ZRFreestandViewController*>(m_window->contentViewController());
    }
    // Looks a widget up by its object name and type in the open window, and gives null if there is
    // no match. The small readers below use the result directly, so they need an open strip and a
    // name that exists in it.
    template <class T = QWidget>
    T* outlet(const QString& name)
    {
        return m_window->window()->findChild<T*>(name);
    }
    QString text(const QString& name) { return outlet<QLabel>(name)->text(); }
    QString buttonTitle(const QString& name) { return outlet<QPushButton>(name)->text(); }
    bool enabled(const QString& name) { return outlet(name)->isEnabled(); }
    // Sends a real press and release to the button, so the strip's own signal connections are
    // exercised. The extra turn of the event loop lets queued work finish before the caller checks
    // anything.
    void click(const QString& name)
    {
        QTest::mouseClick(outlet<QPushButton>(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Each call makes a new object with the same GUID. Two questions from here are thus equal by
    // GUID but not by pointer, which is why the chart check compares GUIDs.
    static std::shared_ptr<ZRQuestion> question()
    {
        auto made = std::make_shared<ZRMultipleChoiceQuestion>();
        made->setGuid(QStringLiteral("7A3C3B40-0F2C-4B7B-9C39-4D1B7F3E8A11"));
        return made;
    }
    // For notifications that carry a question. Both overloads match such a name, and C++ prefers
    // the one that is not a template, so these get a question as payload while other names go out
    // through the template with none.
    void post(const NotificationName<std::shared_ptr<ZRQuestion>>& name)
    {
        NotificationCenter::defaultCenter().post(name, question());
        QCoreApplication::processEvents();
    }
    template <class T>
    void post(const NotificationName<T>& name)
    {
        NotificationCenter::defaultCenter().post(name);
        QCoreApplication::processEvents();
    }

    // Members are destroyed from the last to the first: the observer tokens go before the counters
    // their callbacks write to, and the window goes before the fixture whose services it uses.
    // Keep this order when adding members.
    PresenterFixture m_fixture;
    std::unique_ptr<WindowController> m_window;
    QList<int> m_endPrompts;
    int m_sessionEnds = 0;
    std::vector<ObserverToken> m_observers;
};

// Checks the state before any poll: polling can be opened, but the three countdown controls are
// off because they serve only an open poll. The chart is hidden, while the join information
// already has its own visible window.
TEST_F(FreestandStripTests, AStripOpensIdleAtTheTopOfTheScreenWithTheJoinInformationBesideIt)
{
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    EXPECT_EQ(buttonTitle(QStringLiteral("btnOutletOpenClosePolling")), QStringLiteral("Open"));
    EXPECT_TRUE(enabled(QStringLiteral("btnOutletOpenClosePolling")));
    EXPECT_EQ(text(QStringLiteral("labelResponseValue")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("labelResponseAnonymousHeading")), QStringLiteral("Responses"));
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:30"));
    for (const QString& name : {QStringLiteral("btnProgressCountdown"), QStringLiteral("btnOutletIncrementCountdown"),
                                QStringLiteral("btnOutletDecrementCountdown")})
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    EXPECT_FALSE(outlet(QStringLiteral("containerViewGraphHolder"))->isVisible());
    // The menu text names what the next trigger will do, so "Enable" here means that anonymous
    // polling is off.
    EXPECT_EQ(strip->menuItemAnonymous()->text(), QStringLiteral("Enable Anonymous"));
    EXPECT_TRUE(strip->windowControllerJoinInfo()->window()->isVisible());
    EXPECT_EQ(outlet(QStringLiteral("receiverButton"))->property("imageName").toString(),
              QStringLiteral("ic_receiver_disabled"));

    auto* window = qobject_cast<ZRFreestandFloatingWindow*>(m_window->window());
    ASSERT_TRUE(window);
    const QRect available = window->screen()->availableGeometry();
    // The distance is measured from the available geometry, which leaves out panels and docks.
    // With an available top of 30, for example, the window must start at 54.
    EXPECT_EQ(window->y(), available.y() + 24);
    // The centre may be off by up to 16 pixels. On an area 1920 wide starting at 0 the centre is
    // 959, so 943 to 975 passes.
    EXPECT_NEAR(window->geometry().center().x(), available.center().x(), 16);
}

// One strip lives through the whole table, so the order of the rows matters. Each row starts from
// what the row before left, and the count of session ends runs on from 0 through 1 to 2. A new row
// has to restore whatever it changes, or go where the change does no harm.
TEST_F(FreestandStripTests, EachObservedNotificationHasItsEffect)
{
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    ZRAnalyticsReporter& analytics = m_fixture.platform.analytics;
    // The reporter is pointed at the fixture's temporary folder before it starts, so that its
    // report file can be read back below.
    analytics.setStorageDirectory(m_fixture.platform.folder.filePath(QStringLiteral("analytics")));
    analytics.start();
    // Reads the file anew at each call. A file that cannot be opened gives an empty text, in which
    // nothing is found; the check that "Animals" is present is therefore what gives meaning to the
    // check that "Letters" is absent.
    const auto reports = [&] {
        QFile file(analytics.reportFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    struct Row {
        const char* what;
        std::function<void()> post;
        std::function<void()> check;
    };
    const std::vector<Row> rows{
        {"polling opened shows the close state and the countdown controls", [&] { post(kNotificationPollingOpened); },
         [&] {
             EXPECT_EQ(buttonTitle(QStringLiteral("btnOutletOpenClosePolling")), QStringLiteral("Close"));
             EXPECT_FALSE(enabled(QStringLiteral("btnOutletOpenClosePollingWithOptions")));
             EXPECT_TRUE(enabled(QStringLiteral("btnProgressCountdown")));
             EXPECT_TRUE(strip->responseCountThreadRunning());
         }},
        {"polling closed shows the open state again and stops the count", [&] { post(kNotificationPollingClosed); },
         [&] {
             EXPECT_EQ(buttonTitle(QStringLiteral("btnOutletOpenClosePolling")), QStringLiteral("Open"));
             EXPECT_TRUE(enabled(QStringLiteral("btnOutletOpenClosePollingWithOptions")));
             EXPECT_FALSE(enabled(QStringLiteral("btnProgressCountdown")));
             EXPECT_FALSE(strip->responseCountThreadRunning());
         }},
        {"a live chart while the chart is hidden changes nothing", [&] { post(kNotificationUpdateLiveChart); },
         [&] { EXPECT_FALSE(strip->chartQuestion()); }},
        {"a live chart while the chart shows reaches it",
         [&] {
             // The chart has to be showing before the notification goes out, since the row above
             // proves that a hidden chart ignores it. The check hides it again for the rows that
             // follow.
             strip->setChartVisible(true);
             post(kNotificationUpdateLiveChart);
         },
         [&] {
             // A failed ASSERT inside a lambda leaves only that lambda, so the loop would still go
             // on to the next row.
             ASSERT_TRUE(strip->chartQuestion());
             EXPECT_EQ(strip->chartQuestion()->guid(), question()->guid());
             strip->setChartVisible(false);
         }},
        {"a cancelled end prompt brings the strip back",
         [&] {
             m_window->window()->hide();
             post(kNotificationEndSessionCancelled);
         },
         [&] { EXPECT_TRUE(m_window->window()->isVisible()); }},
        {"preferences open one sheet on the strip",
         [&] {
             // Posted twice on purpose: the second request has to find the sheet already open and
             // must not add another, hence the count of exactly one below.
             post(kNotificationShowPreferences);
             post(kNotificationShowPreferences);
         },
         [&] {
             EXPECT_EQ(m_window->window()->findChildren<SheetWindow*>().size(), 1);
             // The sheet is closed here so that the later rows work on a strip with nothing over
             // it.
             for (SheetWindow* sheet : m_window->window()->findChildren<SheetWindow*>())
                 sheet->close();
             QCoreApplication::processEvents();
         }},
        {"no orphaned sessions while a web session runs leave the strip alone",
         [&] {
             // The flag is up only around the post. Since post() also runs the event loop, work
             // the notification queues there still sees a running web session before the flag
             // drops.
             m_fixture.platform.webSessionRunning = true;
             post(kNotificationNoOrphanedSessionsFound);
             m_fixture.platform.webSessionRunning = false;
         },
         [&] {
             EXPECT_EQ(m_sessionEnds, 0);
             EXPECT_TRUE(m_window->window()->isVisible());
         }},
        {"receiver notifications redraw the receiver button",
         [&] {
             ZRSettingsController::sharedInstance().softwareSettings().setClickerSupportEnabled(true);
             post(kNotificationClickerSettingsReset);
         },
         [&] {
             EXPECT_EQ(outlet(QStringLiteral("receiverButton"))->property("imageName").toString(),
                       QStringLiteral("ic_receiver"));
             // The second half goes the opposite way through another notification: with support
             // switched off again, the remote poll status has to bring back the disabled picture.
             ZRSettingsController::sharedInstance().softwareSettings().setClickerSupportEnabled(false);
             post(kNotificationRemotePollStatusUpdated);
             EXPECT_EQ(outlet(QStringLiteral("receiverButton"))->property("imageName").toString(),
                       QStringLiteral("ic_receiver_disabled"));
         }},
        {"teams created are reported; a malformed report is dropped",
         [&] {
             NotificationCenter::defaultCenter().post(
                 kNotificationTeamCreated,
                 {{QStringLiteral("count"), 4}, {QStringLiteral("teamType"), QStringLiteral("Animals")}});
             // The malformed part is the type: count is the text "4" here and the integer 4 in the
             // report above. The differing team types tell the two apart in the file.
             NotificationCenter::defaultCenter().post(kNotificationTeamCreated,
                                                      {{QStringLiteral("count"), QStringLiteral("4")},
                                                       {QStringLiteral("teamType"), QStringLiteral("Letters")}});
         },
         [&] {
             EXPECT_TRUE(reports().contains(QStringLiteral("Animals")));
             EXPECT_FALSE(reports().contains(QStringLiteral("Letters")));
         }},
        {"an ignored reconnect hides the windows and ends the session", [&] { post(kNotificationIgnoreReconnect); },
         [&] {
             EXPECT_EQ(m_sessionEnds, 1);
             EXPECT_FALSE(m_window->window()->isVisible());
             EXPECT_FALSE(strip->windowControllerJoinInfo()->window()->isVisible());
         }},
        {"a quit asks for the end prompt, without a confirmation of the strip",
         [&] { post(kNotificationQuitFreestand); },
         [&] {
             // The whole list is compared, so this also proves that none of the earlier rows asked
             // for an end prompt.
             EXPECT_EQ(m_endPrompts, QList<int>{2});
             EXPECT_TRUE(m_fixture.alerts.alerts().isEmpty());
             // The expected 2 is the end from the ignored reconnect plus the one from this quit.
             // The second may arrive later, so it is waited for.
             EXPECT_TRUE(QTest::qWaitFor([&] { return m_sessionEnds == 2; }, 5000))
                 << "a simulated session ends at once";
         }},
    };
    for (const Row& row : rows) {
        // Adds the row's description to any failure inside it, as the line number alone may not
        // tell which row was running.
        SCOPED_TRACE(row.what);
        row.post();
        row.check();
    }
}

// Follows the countdown with its ticks called by hand rather than waited for. From 3, a step up
// gives 13 and a step down gives 3 again; a further step would give -7 and is refused, so the
// label stays at 00:03.
TEST_F(FreestandStripTests, TheCountdownStepsRunsAndResetsWithThePoll)
{
    // Replaces the fixture's 30 before the strip opens. A small start makes both the refused step
    // and the run to the end reachable in a few calls.
    ZRSettingsController::sharedInstance().softwareSettings().setFreestandCountdownTime(3);
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    post(kNotificationPollingOpened);
    ASSERT_TRUE(enabled(QStringLiteral("btnOutletIncrementCountdown")));

    click(QStringLiteral("btnOutletIncrementCountdown"));
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:13"));
    click(QStringLiteral("btnOutletDecrementCountdown"));
    click(QStringLiteral("btnOutletDecrementCountdown"));
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:03")) << "a step below 1 is refused";

    click(QStringLiteral("btnProgressCountdown"));
    EXPECT_TRUE(strip->countdownRunning());
    EXPECT_EQ(outlet(QStringLiteral("imgProgressCountdown"))->property("imageName").toString(),
              QStringLiteral("ic_pause_thin"));
    // A tick first shows the seconds left and then takes one off: the label reads 00:03 after it
    // while the stored value is already 2. The label therefore trails the value by one.
    strip->updateProgressCountdownTimer();
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:03"));
    click(QStringLiteral("btnProgressCountdown"));
    EXPECT_FALSE(strip->countdownRunning()) << "paused";
    EXPECT_EQ(outlet(QStringLiteral("imgProgressCountdown"))->property("imageName").toString(),
              QStringLiteral("ic_timer"));
    EXPECT_EQ(strip->progressCountdownSeconds(), 2) << "pausing keeps the seconds left";
    click(QStringLiteral("btnProgressCountdown"));
    // After the resume the first of these ticks shows 2 and the second shows 1 and stops the
    // countdown. That is why it has ended while the label reads 00:01 and not 00:00.
    strip->updateProgressCountdownTimer();
    strip->updateProgressCountdownTimer();
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:01"));
    EXPECT_FALSE(strip->countdownRunning()) << "run out";

    // Closing the poll puts the label back to the configured 3 seconds, not to the 13 that a step
    // once reached nor to what was left, and switches the control off.
    post(kNotificationPollingClosed);
    EXPECT_EQ(text(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:03"));
    EXPECT_FALSE(enabled(QStringLiteral("btnProgressCountdown")));
}

TEST_F(FreestandStripTests, ShrinkingHidesTheChartAndTheButtonsAndExpandingShowsTheChart)
{
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    QWidget* window = m_window->window();
    // Place and width are taken before the first click, so both later sizes are compared with the
    // untouched strip.
    const QPoint corner = window->pos();
    const int idleWidth = window->width();

    click(QStringLiteral("btnOutletShrink"));
    EXPECT_FALSE(strip->expanded());
    for (const QString& name : {QStringLiteral("btnOutletShrink"), QStringLiteral("btnOutletShowChart"),
                                QStringLiteral("btnOutletOptions"), QStringLiteral("btnOutletEnd")})
        EXPECT_FALSE(outlet(name)->isVisible()) << name.toStdString();
    EXPECT_TRUE(outlet(QStringLiteral("btnOutletExpand"))->isVisible());
    EXPECT_LT(window->width(), idleWidth);
    EXPECT_EQ(window->pos(), corner) << "the strip shrinks towards its top-left corner";
    checkShownWindow(window, QStringLiteral("shrunk"));

    click(QStringLiteral("btnOutletExpand"));
    EXPECT_TRUE(strip->expanded());
    // The chart was hidden when the strip was shrunk, so expanding does more than restore the
    // former state: it turns the chart on.
    EXPECT_TRUE(strip->chartVisible());
    EXPECT_EQ(buttonTitle(QStringLiteral("btnOutletShowChart")), QStringLiteral("Hide"));
    EXPECT_TRUE(outlet(QStringLiteral("containerViewGraphHolder"))->isVisible());
    EXPECT_GT(window->height(), outlet(QStringLiteral("containerViewGraphHolder"))->height());
    EXPECT_EQ(window->pos(), corner);
    checkShownWindow(window, QStringLiteral("expanded"));

    // The first shrink started with the chart already hidden and could not show that shrinking
    // hides it. This one starts with the chart on.
    click(QStringLiteral("btnOutletShrink"));
    EXPECT_FALSE(strip->chartVisible());
    EXPECT_FALSE(outlet(QStringLiteral("containerViewGraphHolder"))->isVisible());
}

TEST_F(FreestandStripTests, TheStripSavesItsFrameAndTheNextOneOpensThere)
{
    ASSERT_TRUE(openStrip());
    QWidget* window = m_window->window();
    const QRect available = window->screen()->availableGeometry();
    // The target lies 90 below the available top, well away from the first position at 24, so a
    // strip that ignored the saved frame would fail the later check.
    const QPoint moved(available.x() + 40, available.y() + 90);
    window->move(moved);
    QCoreApplication::processEvents();
    const QRect frame = window->frameGeometry();
    // Hiding is what saves the frame, and the setting is read right after it without running the
    // event loop, so the save has to happen during the hide itself.
    window->hide();
    EXPECT_EQ(ZRSettingsController::sharedInstance().systemSettings().freestandWindowFrame(), QRectF(frame));

    // The old strip has to be gone before the next one opens, because openStrip() alone would
    // build the new one while the old still existed.
    m_window.reset();
    ASSERT_TRUE(openStrip());
    // For a top-level window Qt's pos() includes the window frame, so it is compared with the
    // corner of frameGeometry() and not with that of geometry().
    EXPECT_EQ(m_window->window()->pos(), frame.topLeft());

    // A frame on no screen gives the first place again.
    m_window.reset();
    // Written only after the old window is gone, because a strip saves its own frame on hiding and
    // could otherwise replace this value.
    ZRSettingsController::sharedInstance().systemSettings().setFreestandWindowFrame(QRectF(-5000, -5000, 600, 80));
    ASSERT_TRUE(openStrip());
    EXPECT_EQ(m_window->window()->y(), available.y() + 24);
}

TEST_F(FreestandStripTests, AnonymousPollingAndTheEndConfirmation)
{
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    // The text flips with each trigger and names the next action: after the first it says
    // "Disable", which means anonymous polling is now on. The heading above the responses follows
    // the state itself.
    strip->menuItemAnonymous()->trigger();
    EXPECT_TRUE(strip->anonymousEnabled());
    EXPECT_EQ(strip->menuItemAnonymous()->text(), QStringLiteral("Disable Anonymous"));
    EXPECT_EQ(text(QStringLiteral("labelResponseAnonymousHeading")), QStringLiteral("Anonymous"));
    strip->menuItemAnonymous()->trigger();
    EXPECT_EQ(strip->menuItemAnonymous()->text(), QStringLiteral("Enable Anonymous"));
    EXPECT_EQ(text(QStringLiteral("labelResponseAnonymousHeading")), QStringLiteral("Responses"));

    // "No" leaves everything as it was.
    ScriptedAlertResponder no(1);
    // The responder made above answers with button 1, counted from 0, which in the list Yes, No is
    // "No". It has to exist before the click that raises the alert, and it records the alert in
    // its own list.
    click(QStringLiteral("btnOutletEnd"));
    ASSERT_EQ(no.alerts().size(), 1);
    EXPECT_EQ(no.alerts().front().title, QStringLiteral("End Session"));
    EXPECT_EQ(no.alerts().front().buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_TRUE(m_endPrompts.isEmpty());
    EXPECT_TRUE(m_window->window()->isVisible());
}

TEST_F(FreestandStripTests, BothClickerDisconnectionsShowTheSameAlert)
{
    ZRFreestandViewController* strip = openStrip();
    ASSERT_TRUE(strip);
    // The handlers are called directly, in the order in which the recorded alerts are then read:
    // index 0 for the remote poll, 1 for the mobile responses, 2 for the free text.
    strip->remotePollExited();
    strip->mobileResponsesConnectionError();
    strip->displayError(QStringLiteral("<b>Receiver 41</b> is busy"));
    QCoreApplication::processEvents();
    const QList<ScriptedAlertResponder::Alert>& alerts = m_fixture.alerts.alerts();
    ASSERT_EQ(alerts.size(), 3);
    EXPECT_EQ(alerts[0].message, QStringLiteral("Clicker support has been disconnected."));
    EXPECT_EQ(alerts[1].message, alerts[0].message);
    // The tags come through unchanged, so the strip passes the message on as given and neither
    // strips nor escapes it.
    EXPECT_EQ(alerts[2].message, QStringLiteral("<b>Receiver 41</b> is busy"));
    EXPECT_EQ(alerts[0].buttons, QStringList{QStringLiteral("Close")});
}

} // namespace

namespace {

// The strip on a centre of its own, where nothing answers the end prompt but the test.
TEST_F(FreestandStripTests, ACancelledEndPromptLeavesTheSessionAsItWas)
{
    // Declared first so that it is destroyed last, after the strip and the observer token that use
    // it. The fixture's own observers listen on the default centre and hear nothing posted here,
    // so the prompts are collected separately below.
    NotificationCenter center;
    ZRFreestandViewController::Services services;
    services.logger = &m_fixture.platform.logger;
    services.center = &center;
    services.settings = &ZRSettingsController::sharedInstance();
    // The fixture owns the session. The empty deleter lets the strip hold a shared pointer to it
    // without deleting it when the last copy goes.
    services.session =
        std::shared_ptr<ZRVelaPollingSession>(&m_fixture.services->pollingSession(), [](ZRVelaPollingSession*) {});
    services.simulatedPolling = &m_fixture.platform.simulated;
    services.analyticsReporter = &m_fixture.platform.analytics;
    services.remotePollController = &m_fixture.platform.remotePoll;
    services.mobileResponses = &m_fixture.platform.mobileResponses;
    services.sessionRunning = [] { return true; };
    QList<int> prompts;
    const ObserverToken prompt = center.addObserver(kNotificationEndSessionPrompt, [&](const Notification& posted) {
        prompts << static_cast<int>(*posted.object(kNotificationEndSessionPrompt));
    });
    ZRFreestandViewController strip(services);
    strip.view();
    ZRVelaPollingSession& session = *services.session;
    // Serves as the marker for the teardown: it has to stay true while the end is only asked for,
    // and turns false once the end is confirmed.
    session.setAllowSimulated(true);

    // Asking to end only posts the prompt. The session must stay usable until the answer comes,
    // which the poll opened after the cancel then proves.
    strip.endSession();
    EXPECT_EQ(prompts, QList<int>{2});
    EXPECT_TRUE(session.allowSimulated()) << "nothing is torn down before the end is confirmed";
    center.post(kNotificationEndSessionCancelled);
    QCoreApplication::processEvents();

    strip.togglePolling();
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.polling(); }, 5000)) << "polling opens after a cancel";
    // The session is brought back to rest, with no poll open and no task running, so that the
    // confirmed end starts from a known state.
    session.closePolling();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !session.polling() && !session.isAnyTaskInProgress(); }, 5000));

    // Confirmed, the end tears the session down.
    center.post(kNotificationEndSessionFreestand);
    // Checked with no turn of the event loop in between, so the teardown has to be done by the
    // time the post returns.
    EXPECT_FALSE(session.allowSimulated());
    EXPECT_FALSE(m_fixture.platform.simulated.isRunning());
}

// The strip goes (its session ended) while its clicker settings are up: the window goes with
// the strip, and nothing of the strip runs after it.
TEST_F(FreestandStripTests, StripDestroyedWhileItsClickerSettingsAreUpTakesTheWindowAlong)
{
    ASSERT_TRUE(openStrip());
    // Set up before the click, so that it is ready to destroy the strip as soon as the settings
    // window is up. Afterwards m_window is null, so outlet() must not be called again in this
    // test.
    const ModalOwnerTeardown teardown([&] { m_window.reset(); });
    QTest::mouseClick(outlet<QPushButton>(QStringLiteral("receiverButton")), Qt::LeftButton);

    ASSERT_TRUE(teardown.waitForTeardown());
    EXPECT_TRUE(teardown.windowWasShown());
    EXPECT_FALSE(teardown.window()) << "the clicker settings outlived the strip";
    // Gives leftover timers and queued calls a moment to run, so that anything still tied to the
    // destroyed strip would show itself inside this test.
    QTest::qWait(20);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

} // namespace
