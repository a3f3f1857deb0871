/*
 * Plays a whole simulated Freestand session on the real strip window, from the dashboard's button
 * through three questions, a countdown and teams to the end of the session, and then a session
 * that ends under an open prompt. The two helpers for waiting do different work: passTimeUntil()
 * moves the simulated clock so that participants answer, while waitPolling() lets real time pass
 * until polling has settled. m_strip is null until a test finds the strip in the shown window, and
 * the strip helpers depend on it. Each question builds on the state the one before has left, so
 * the order of the steps matters.
 */
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRFreestandViewController.h"
#include "Freestand/ZROptionsMenuController.h"
#include "Freestand/ZRQuestionMenuController.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKWebService/TeamRequest.h"
#include "ZKWebService/ZRServerURLs.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The presenter program's main job, from the dashboard through a whole simulated Freestand
// session and back, as the presenter drives it and sees it.
class FreestandSessionEndToEndTests : public ::testing::Test
{
protected:
    // Asks the fixture for the real strip; its buttons, labels and chart are what these tests work
    // on.
    FreestandSessionEndToEndTests()
        : m_fixture(PresenterFixture::Strip::real)
    {
        ZRSettingsController& settings = ZRSettingsController::sharedInstance();
        settings.systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
        // An empty frame removes any place and size an earlier run may have stored for the strip.
        settings.systemSettings().setFreestandWindowFrame({});
        ZRSoftwareSettings& software = settings.softwareSettings();
        // Results are shown while polling is still open, which is what makes the live chart appear
        // during the first question.
        software.setFreestandShowResults(ZRShowResultsType::duringPolling);
        // Two seconds keep the countdown test short; the strip shows this value as "00:02".
        software.setFreestandCountdownTime(2);
        software.setFreestandAnswerCount(4);
        software.setFreestandSendScreenshots(false);
        software.setClickerSupportEnabled(false);
        settings.saveSettings();
        // Counts each update of the live chart, so that a test can tell a chart that follows the
        // answers from one that was merely shown.
        m_liveCharts = NotificationCenter::defaultCenter().addObserver(
            kNotificationUpdateLiveChart, [this](const Notification&) { ++m_liveChartCount; });
    }

    ZRFreestandPollingSession& session() { return m_fixture.services->pollingSession(); }
    // Needs m_strip to be set and the label to exist; neither is checked here.
    QString stripText(const QString& name) { return m_strip->window()->findChild<QLabel*>(name)->text(); }
    QPushButton* stripButton(const QString& name) { return m_strip->window()->findChild<QPushButton*>(name); }
    void clickStrip(const QString& name)
    {
        QTest::mouseClick(stripButton(name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Lets simulated time pass, a second at a time, until the condition holds.
    bool passTimeUntil(const std::function<bool()>& condition)
    {
        // The condition is tried before each step, so nothing advances if it already holds. At
        // most 30 simulated seconds pass, with 150 ms of real time after each for the answers to
        // arrive, about 4.5 seconds in all.
        for (int second = 0; second < 30 && !condition(); ++second) {
            m_fixture.platform.clock.advance(std::chrono::seconds(1));
            QTest::qWait(150);
        }
        // Tried once more, since the last step may have been the one that made it true.
        return condition();
    }
    bool waitPolling(bool polling)
    {
        // The polling flag alone is not enough: a task of the session may still be running after
        // it changes, and the next step must not start before that is done.
        return QTest::qWaitFor([&] { return session().polling() == polling && !session().isAnyTaskInProgress(); },
                               5000);
    }

    PresenterFixture m_fixture;
    // Not owned: the strip goes with its window when the session ends, and this pointer must not
    // be used after that.
    ZRFreestandViewController* m_strip = nullptr;
    std::atomic_int m_liveChartCount = 0;
    // Declared last, so the token goes first, before the counter its callback writes to.
    ObserverToken m_liveCharts;
};

TEST_F(FreestandSessionEndToEndTests, APresenterRunsAWholeSimulatedSessionFromTheDashboard)
{
    m_fixture.start();
    ASSERT_TRUE(m_fixture.dashboard());

    // Sign in offline from the Freestand button, then start a simulated session.
    m_fixture.click(QStringLiteral("startFreestandButton"));
    QWidget* signIn = PresenterFixture::shownTopLevel(QStringLiteral("workOfflineButton"));
    ASSERT_TRUE(signIn);
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                     QStringLiteral("ada@example.org"));
    m_fixture.click(QStringLiteral("workOfflineButton"), signIn);
    QWidget* sessionWindow = PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(sessionWindow);
    m_fixture.click(QStringLiteral("simulatedSessionButton"), sessionWindow);

    QWidget* stripWindow = PresenterFixture::shownTopLevel(QStringLiteral("freestandWindow"));
    ASSERT_TRUE(stripWindow);
    // The controller is a child object of its window, so it can be found there by type without
    // going through the dashboard.
    m_strip = stripWindow->findChild<ZRFreestandViewController*>();
    ASSERT_TRUE(m_strip);
    EXPECT_FALSE(m_fixture.mainWindow()->isVisible());
    EXPECT_TRUE(m_fixture.delegate().freestandPolling());
    EXPECT_FALSE(session().getParticipants().isEmpty());

    // The quick multiple-choice question: participants answer, the chart follows live.
    clickStrip(QStringLiteral("btnOutletOpenClosePolling"));
    ASSERT_TRUE(waitPolling(true));
    // The button's text is waited for separately, as it may follow the session's state a little
    // later.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stripButton(QStringLiteral("btnOutletOpenClosePolling"))->text() == QStringLiteral("Close"); }));
    // Held on to here because the session drops it as the current question; the same object must
    // turn up later as the last one polled.
    const std::shared_ptr<ZRQuestion> quick = session().currentlyPolledQuestion();
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->questionType(), ZRQuestionType::multipleChoice);
    EXPECT_EQ(quick->questionText(), QStringLiteral("Question 1"));
    // Both are needed: a count above 0 in the strip and at least one live chart update. The count
    // is read from the label, as the presenter sees it.
    EXPECT_TRUE(passTimeUntil([&] {
        return stripText(QStringLiteral("labelResponseValue")).toInt() > 0 && m_liveChartCount > 0;
    })) << "responses "
        << stripText(QStringLiteral("labelResponseValue")).toStdString();
    EXPECT_TRUE(m_strip->chartVisible());
    ASSERT_TRUE(m_strip->chartQuestion());
    EXPECT_EQ(m_strip->chartQuestion()->guid(), quick->guid());

    // The countdown runs out and closes polling.
    clickStrip(QStringLiteral("btnProgressCountdown"));
    ASSERT_TRUE(m_strip->countdownRunning());
    // No simulated time is passed here, so the countdown of two seconds has to run out within five
    // real ones.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session().polling(); }, 5000));
    ASSERT_TRUE(waitPolling(false));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stripButton(QStringLiteral("btnOutletOpenClosePolling"))->text() == QStringLiteral("Open"); }));
    // Once it has run out, the countdown shows its full time again, ready for the next question.
    EXPECT_EQ(stripText(QStringLiteral("lblProgressCountdown")), QStringLiteral("00:02"));
    EXPECT_EQ(session().lastPolledQuestion(), quick);
    const QString countAfterClose = stripText(QStringLiteral("labelResponseValue"));
    // A late answer or refresh would have 300 ms to change the number after polling has closed.
    QTest::qWait(300);
    EXPECT_EQ(stripText(QStringLiteral("labelResponseValue")), countAfterClose) << "the closed count stays";

    // A short-answer question from the question menu, closed by hand.
    m_strip->controllerQuestionMenu()->menuItemShortAnswer()->trigger();
    ASSERT_TRUE(waitPolling(true));
    // Numbering goes on across question types: the first question was "Question 1", so this one is
    // the second.
    EXPECT_EQ(session().currentlyPolledQuestion()->questionText(), QStringLiteral("Question 2"));
    // The result is not checked; the step gives the participants time to answer, and the question
    // is closed either way.
    passTimeUntil([&] { return session().responseCountForCurrentlyPolledQuestion() > 0; });
    clickStrip(QStringLiteral("btnOutletOpenClosePolling"));
    ASSERT_TRUE(waitPolling(false));

    // A hot-spot question on the picture of the screen behind the strip.
    QImage screen(400, 300, QImage::Format_RGB32);
    screen.fill(QColor(0x2f, 0x6f, 0xeb));
    // The picture must be in place before the trigger, which starts the capture. Its size of 400
    // by 300 is what the question must report below.
    m_fixture.platform.screenshot = screen;
    m_strip->controllerQuestionMenu()->menuItemHotspot()->trigger();
    // Checked straight after the trigger, before waitPolling() lets events run and the strip comes
    // back.
    EXPECT_FALSE(stripWindow->isVisible()) << "the strip is off the screen while it is captured";
    ASSERT_TRUE(waitPolling(true));
    EXPECT_TRUE(stripWindow->isVisible());
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(session().currentlyPolledQuestion());
    ASSERT_TRUE(hotSpot);
    // The captured picture has to be on disk, not just in memory.
    EXPECT_TRUE(QFileInfo::exists(hotSpot->image().imagePath));
    EXPECT_EQ(hotSpot->image().imageSize, QSizeF(400, 300));

    // The participants window from the options menu; teams are formed; then the presenter ends
    // the session with polling still open.
    m_strip->controllerOptionsMenu()->menuItemParticipants()->trigger();
    EXPECT_TRUE(m_strip->windowControllerParticipant()->window()->isVisible());
    // Teams are formed straight in the simulated service, so that the empty list after the end
    // shows that they were cleared.
    m_fixture.platform.simulated.startTeams({TeamRequest{QStringLiteral("Red"), {}}});
    ASSERT_FALSE(session().getTeams().isEmpty());
    // The hot-spot question is still open, so ending the session has to close its polling as well.
    clickStrip(QStringLiteral("btnOutletEnd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_fixture.mainWindow()->isVisible(); }, 5000));
    ASSERT_TRUE(waitPolling(false));

    EXPECT_FALSE(m_fixture.delegate().freestandPolling());
    EXPECT_FALSE(m_fixture.dashboard()->freestandWindowController());
    EXPECT_FALSE(PresenterFixture::shownTopLevel(QStringLiteral("freestandWindow")));
    EXPECT_FALSE(PresenterFixture::shownTopLevel(QStringLiteral("btnStartTeams")));
    // The end undoes all the session had set up: permission to simulate, teams, the running
    // simulation, participants and questions. Anything left would carry over into the next
    // session.
    EXPECT_FALSE(session().allowSimulated());
    EXPECT_TRUE(m_fixture.platform.simulated.teams().isEmpty());
    EXPECT_FALSE(m_fixture.platform.simulated.isRunning());
    EXPECT_TRUE(session().getParticipants().isEmpty());
    EXPECT_TRUE(session().questions().isEmpty());
}

// The strip's End prompt is still up when the session ends: the dashboard deletes the strip under
// it, and the late "Yes" reaches nothing.
TEST_F(FreestandSessionEndToEndTests, TheSessionEndsWhileTheStripsEndPromptIsUp)
{
    m_fixture.start();
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    QCoreApplication::processEvents();
    m_fixture.click(QStringLiteral("startFreestandButton"));
    QWidget* sessionWindow = PresenterFixture::shownTopLevel(QStringLiteral("simulatedSessionButton"));
    ASSERT_TRUE(sessionWindow);
    m_fixture.click(QStringLiteral("simulatedSessionButton"), sessionWindow);
    QWidget* stripWindow = PresenterFixture::shownTopLevel(QStringLiteral("freestandWindow"));
    ASSERT_TRUE(stripWindow);
    m_strip = stripWindow->findChild<ZRFreestandViewController*>();
    ASSERT_TRUE(m_strip);
    int prompts = 0;
    // The token is kept in a variable for the whole test, so that the observer is still there when
    // the late answer is given.
    const ObserverToken prompted = NotificationCenter::defaultCenter().addObserver(
        kNotificationEndSessionPrompt, [&prompts](const Notification&) { ++prompts; });

    // From here on, prompts stay unanswered until answerHeld(), which keeps the End prompt open
    // while the session ends below it.
    m_fixture.alerts.holdAnswers();
    clickStrip(QStringLiteral("btnOutletEnd"));
    ASSERT_EQ(m_fixture.alerts.heldCount(), 1);
    EXPECT_EQ(m_fixture.alerts.alerts().last().title, QStringLiteral("End Session"));

    // Ends the session by another way than the prompt, so the dashboard takes the strip down while
    // the question is still waiting.
    NotificationCenter::defaultCenter().post(kNotificationEndSessionFreestand);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_fixture.dashboard()->freestandWindowController(); }, 5000));
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());

    // The answer comes after the strip is gone. Its handler must notice that and do nothing; if it
    // ran, it would use a deleted object and post the notification counted in prompts.
    m_fixture.alerts.answerHeld();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts, 0) << "the deleted strip acted on the answer";
    EXPECT_TRUE(m_fixture.mainWindow()->isVisible());
}

} // namespace
