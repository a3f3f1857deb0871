/*
 * Runs the presenter from launch to quit with its real strip, a simulated session and a scripted
 * gateway, and checks what a user would see or find on disk. Tests start the fixture, then call
 * startSession(), which fills the strip pointers that the click and poll helpers rely on. Work
 * finishes through the event loop, so results are awaited with qWaitFor rather than read right
 * after a click. The second test class adds helpers for editing correct answers on the chart of
 * the last polled question.
 */
#include "Charts/ZRChartViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/ZRTerminationSignals.h"
#include "Freestand/ZRFreestandViewController.h"
#include "Freestand/ZRQuestionMenuController.h"
#include "PresenterFixture.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKUI/ZRClickableView.h"
#include "ZKWebService/ZRServerURLs.h"
#include "support/FileMode.h"
#include "support/ScopedUmask.h"
#include "support/ScriptedGatewayWebService.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The presenter through its composition root, used as a presenter uses it: each test is a
// fault that only showed in the program.
class PresenterInUseTests : public ::testing::Test
{
protected:
    // The lambda runs while m_fixture is being constructed and puts the address of m_gateway into
    // the platform, so the services are made with the scripted gateway.
    PresenterInUseTests()
        : m_fixture(PresenterFixture::Strip::real,
                    [this](PresenterServices::Platform& platform) { platform.gateway = &m_gateway; })
    {
        // The settings object is shared by the whole process, so values left by an earlier test
        // are overwritten here and saved before a test calls start().
        ZRSettingsController& settings = ZRSettingsController::sharedInstance();
        settings.systemSettings().setRegion(ZRServerURLs::defaultRegion().id);
        settings.systemSettings().setFreestandWindowFrame({});
        ZRSoftwareSettings& software = settings.softwareSettings();
        software.setFreestandShowResults(ZRShowResultsType::afterPolling);
        software.setFreestandCountdownTime(30);
        software.setFreestandAnswerCount(4);
        software.setFreestandSendScreenshots(false);
        software.setFreestandCorrectPoints(5);
        software.setClickerSupportEnabled(false);
        settings.saveSettings();
    }

    ZRFreestandPollingSession& session() { return m_fixture.services->pollingSession(); }
    // Waits up to five seconds for the wanted state and for running tasks to end, so callers don't
    // act while an open or close is still under way.
    bool waitPolling(bool polling)
    {
        return QTest::qWaitFor([&] { return session().polling() == polling && !session().isAnyTaskInProgress(); },
                               5000);
    }
    // Starts a simulated session from the dashboard; the strip's window.
    QWidget* startSession()
    {
        // Replaces both strip pointers, so a second session in the same test never uses those of
        // the first. A window without a strip controller counts as a failed start and gives null.
        m_stripWindow = PresenterFixture::startSimulatedSession(m_fixture.mainWindow());
        m_strip = m_stripWindow ? m_stripWindow->findChild<ZRFreestandViewController*>() : nullptr;
        return m_strip ? m_stripWindow : nullptr;
    }
    void clickStrip(const QString& name) { PresenterFixture::clickIn(m_stripWindow, name); }
    void pollQuickQuestion()
    {
        // One button both opens and closes polling, so the wait between the clicks matters: a
        // second click sent too early would not be sure to act as a close.
        clickStrip(QStringLiteral("btnOutletOpenClosePolling"));
        ASSERT_TRUE(waitPolling(true));
        // Moves the test clock nine seconds, well under the countdown time of 30 set in the
        // constructor, then runs the event loop for 100 real milliseconds before closing.
        m_fixture.platform.clock.advance(std::chrono::seconds(9));
        QTest::qWait(100);
        clickStrip(QStringLiteral("btnOutletOpenClosePolling"));
        ASSERT_TRUE(waitPolling(false));
    }
    void endSession()
    {
        clickStrip(QStringLiteral("btnOutletEnd"));
        // The main window being visible again is taken as the sign that the session has ended.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_fixture.mainWindow()->isVisible(); }, 5000));
    }
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const ScriptedAlertResponder::Alert& alert : m_fixture.alerts.alerts())
            texts << alert.message;
        return texts;
    }

    // Declared before m_fixture so that it is constructed earlier and destroyed later than the
    // services that hold its address.
    ScriptedGatewayWebService m_gateway;
    PresenterFixture m_fixture;
    QWidget* m_stripWindow = nullptr;
    ZRFreestandViewController* m_strip = nullptr;
};

TEST_F(PresenterInUseTests, AHotSpotQuestionIsMadeFromTheScreenUnderTheStripsOwnWindow)
{
    m_fixture.start();
    ASSERT_TRUE(startSession());
    // The picture is set only once the session runs, and the menu action below is what asks the
    // platform for it.
    QImage screen(320, 200, QImage::Format_RGB32);
    screen.fill(Qt::darkCyan);
    m_fixture.platform.screenshot = screen;

    m_strip->controllerQuestionMenu()->menuItemHotspot()->trigger();

    ASSERT_TRUE(waitPolling(true));
    // The platform records which window the capture was asked for. It has to be the top-level
    // strip window, not a child widget inside it.
    EXPECT_EQ(m_fixture.platform.screenshotWindow, m_stripWindow);
    ASSERT_TRUE(m_fixture.platform.screenshotWindow->isWindow());
    // The cast gives null for any other kind of question, so this also proves that a hot spot
    // question is being polled.
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(session().currentlyPolledQuestion());
    ASSERT_TRUE(hotSpot);
    EXPECT_TRUE(QFileInfo::exists(hotSpot->image().imagePath));
    EXPECT_TRUE(m_fixture.alerts.alerts().isEmpty());
}

TEST_F(PresenterInUseTests, AFailedCaptureOrImageWriteSaysSoAndPollsNothing)
{
    m_fixture.start();
    ASSERT_TRUE(startSession());

    // An empty optional stands for a capture that failed. The first alert must be this one, and
    // the second part of the test counts on exactly one alert being there already.
    m_fixture.platform.screenshot = std::nullopt;
    m_strip->controllerQuestionMenu()->menuItemHotspot()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertTexts().size() == 1; }));
    EXPECT_EQ(alertTexts().first(), QStringLiteral("Unable to capture the screen for a hot spot question."));
    EXPECT_EQ(m_fixture.alerts.alerts().first().title, QStringLiteral("Corvina"));

    // The folder of the pictures is a file, so the picture cannot be written.
    const QString folder = m_fixture.platform.dataFolder() + QStringLiteral("/HotspotImages");
    // removeRecursively() also returns true when the folder doesn't exist, so this holds whether
    // or not a picture folder has been made yet.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The capture works this time, which leaves writing the file as the step that fails.
    m_fixture.platform.screenshot = QImage(64, 48, QImage::Format_RGB32);
    m_strip->controllerQuestionMenu()->menuItemHotspot()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertTexts().size() == 2; }));
    EXPECT_EQ(alertTexts().last(), QStringLiteral("Unable to save the screen picture for a hot spot question."));

    // That nothing happens can't be waited for as a condition, so a poll started late gets 100 ms
    // to show itself before the checks.
    QTest::qWait(100);
    EXPECT_FALSE(session().polling());
    EXPECT_TRUE(m_stripWindow->isVisible());
}

TEST_F(PresenterInUseTests, ANewSessionShowsNoChartBeforeItsFirstPoll)
{
    m_fixture.start();
    ASSERT_TRUE(startSession());
    pollQuickQuestion();
    // Makes sure the first session really put a question on the chart; without it the null check
    // after the second start would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_strip->chartQuestion() != nullptr; }));
    endSession();

    ASSERT_TRUE(startSession());
    // The chart is opened before any poll of the new session, so a question shown here could only
    // come from the session before.
    clickStrip(QStringLiteral("btnOutletShowChart"));

    EXPECT_TRUE(m_strip->chartVisible());
    EXPECT_EQ(m_strip->chartQuestion(), nullptr);
    EXPECT_EQ(session().lastPolledQuestion(), nullptr);
}

TEST_F(PresenterInUseTests, ATerminationSignalDuringASessionEndsTheSessionAndTheProgram)
{
    m_fixture.start();
    ASSERT_TRUE(startSession());
    AppDelegate& delegate = m_fixture.delegate();
    // The program's own wiring of the signals.
    forwardTerminationSignals([target = QPointer(&delegate)] {
        if (target)
            target->terminateOnSignal();
    });

    ::raise(SIGTERM);

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_fixture.platform.quitRequests() == 1; }, 5000));
    EXPECT_FALSE(delegate.freestandPolling());
    EXPECT_FALSE(m_fixture.platform.simulated.isRunning());
    // Waits past the grace time given to a session end, plus 200 ms, so that a second quit request
    // from that path would be counted.
    QTest::qWait(static_cast<int>(AppDelegate::kSessionEndGrace.count()) + 200);
    EXPECT_EQ(m_fixture.platform.quitRequests(), 1) << "the program is ended once";
}

TEST_F(PresenterInUseTests, HideLeavesEveryWindowInTheWindowSystemToComeBackFrom)
{
    m_fixture.start();
    QWidget* window = m_fixture.mainWindow();
    ASSERT_TRUE(window->isVisible());

    m_fixture.delegate().menu().hideItem()->trigger();
    QCoreApplication::processEvents();

    // Qt counts a minimized window as visible, so both checks can hold together; a window put away
    // with hide() would fail the second.
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(window->isVisible()) << "a hidden window has no way back";
    window->showNormal();
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(PresenterInUseTests, AStartWithAStoredOfflineAccountStartsSignedInWithoutStartingFreestand)
{
    // An earlier run signed in offline.
    ASSERT_FALSE(ZRSignInController::signInOffline(QStringLiteral("Ada"), QStringLiteral("Byron"),
                                                   QStringLiteral("ada@example.org")));
    ZRSettingsController::sharedInstance().saveSettings();
    // Clears the account in memory after saving, so the one found after start() has to come from
    // the stored settings.
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);

    m_fixture.start();

    ASSERT_TRUE(QTest::qWaitFor([] { return ZRAccountInfo::sharedInfo().userAccount() != nullptr; }));
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount()->email(), QStringLiteral("ada@example.org"));
    // Lets the dashboard take in the account before its profile view is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_fixture.mainWindow()->findChild<QWidget*>(QStringLiteral("userProfileView"))->isVisible());
    EXPECT_FALSE(PresenterFixture::shownTopLevel(QStringLiteral("workOfflineButton")));
    EXPECT_FALSE(PresenterFixture::shownTopLevel(QStringLiteral("freestandWindow")));
    EXPECT_FALSE(m_fixture.delegate().freestandPolling());
}

TEST_F(PresenterInUseTests, EveryFolderAndFileOfARunIsOwnerOnly)
{
    // With 022 a plain create gives folders 0755 and files 0644, so the owner-only modes expected
    // below can't come from the process mask.
    const ScopedUmask umask(022);
    m_fixture.start();
    ASSERT_TRUE(startSession());
    QImage screen(64, 48, QImage::Format_RGB32);
    screen.fill(Qt::red);
    m_fixture.platform.screenshot = screen;
    m_strip->controllerQuestionMenu()->menuItemHotspot()->trigger();
    ASSERT_TRUE(waitPolling(true));
    endSession();
    const QString data = m_fixture.platform.dataFolder();
    // Removed before the main window closes, so the mode checked below belongs to a folder made
    // again afterwards, not to one left from the session.
    QDir(data + QStringLiteral("/ChartImages")).removeRecursively();
    m_fixture.mainWindow()->close();
    ASSERT_EQ(m_fixture.platform.quitRequests(), 1);

    EXPECT_EQ(fileModeOf(data + QStringLiteral("/HotspotImages")), 0700u);
    EXPECT_EQ(fileModeOf(data + QStringLiteral("/ChartImages")), 0700u);
    // Hidden entries and subfolders are included. The data folder itself isn't among the entries,
    // so its own mode isn't checked here.
    QDirIterator entries(data, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        EXPECT_EQ(fileModeOf(entry.filePath()), entry.isDir() ? 0700u : 0600u) << entry.filePath().toStdString();
    }
}

// Correct answers entered, edited and saved on the last polled question, through the root.
class CorrectAnswersInUseTests : public PresenterInUseTests
{
protected:
    // Looked up anew on each call, and null while the strip window holds no chart; the test checks
    // for that before using it.
    ZRChartViewController* chart() { return m_stripWindow->findChild<ZRChartViewController*>(); }
    QList<ZRClickableView*> answerAreas()
    {
        QList<ZRClickableView*> areas;
        for (auto* area : chart()->multipleChoiceCorrectAnswerViewController()->findChildren<ZRClickableView*>()) {
            // isHidden() is true only for areas hidden themselves, whereas isVisible() would also
            // drop areas whose parent isn't shown yet.
            if (!area->isHidden())
                areas.append(area);
        }
        return areas;
    }
    void clickCorrectAnswers()
    {
        ASSERT_TRUE(chart()->correctAnswersButton()->isVisible());
        QTest::mouseClick(chart()->correctAnswersButton(), Qt::LeftButton);
    }
    // Builds the gateway's stored answers from flags: {false, true, false, false} gives A0 to A3,
    // titled Answer 1 to Answer 4, with only A1 correct.
    ZRResultsQuestion record(const QString& questionId, const QList<bool>& correct) const
    {
        ZRResultsQuestion made;
        made.questionId = questionId;
        for (int i = 0; i < correct.size(); ++i)
            made.answers.append({QStringLiteral("A%1").arg(i), QStringLiteral("Answer %1").arg(i + 1), correct.at(i)});
        return made;
    }
    // Enters editing, clicks the answer and leaves, which saves.
    void toggleAnswerAndSave(int index)
    {
        // The same button enters and leaves editing, so this helper must start with editing off.
        // The index counts from zero: 1 is Answer 2.
        clickCorrectAnswers();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chart()->editMode(); }));
        // Four areas match the answer count set in the constructor. Waiting for them keeps
        // at(index) in range.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answerAreas().size() == 4; }));
        QTest::mouseClick(answerAreas().at(index), Qt::LeftButton);
        clickCorrectAnswers();
        ASSERT_FALSE(chart()->editMode());
        // Leaving edit mode starts the save, whose completions arrive later. Once none is pending,
        // another 50 ms lets what they set off run before the caller looks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_gateway.pendingCompletions() == 0; }));
        QTest::qWait(50);
    }
};

TEST_F(CorrectAnswersInUseTests, AreSavedThroughTheGatewayAndTheSavedAnswerIsTheOneShown)
{
    m_fixture.start();
    ASSERT_TRUE(startSession());
    // The session the presenter runs at the service.
    FakeMobileResponsesWebService& service = m_fixture.platform.mobileResponses;
    // The session id set here is the one the saves must carry, so it is in place before the
    // question is polled.
    service.current = ZRVXSession{QStringLiteral("S-1"), QStringLiteral("Lecture"), {}, std::nullopt};
    m_fixture.platform.webSessionRunning = true;
    pollQuickQuestion();
    const auto polled = std::dynamic_pointer_cast<ZRMultipleChoiceQuestion>(session().lastPolledQuestion());
    ASSERT_TRUE(polled);
    const QString questionId = polled->questionId();
    ASSERT_FALSE(questionId.isEmpty());
    // The service has to report the id of the question just polled, so it can be set only after
    // polling has given one.
    service.question = ZRVXQuestion{questionId};
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart() && chart()->correctAnswersButton()->isVisible(); }));

    // First save: answer 2 is correct.
    m_gateway.setRecord(record(questionId, {false, false, false, false}));
    // Turns on index 1, so the answers go from all false to {false, true, false, false}.
    toggleAnswerAndSave(1);
    ASSERT_EQ(m_gateway.resultsRequests().size(), 1);
    EXPECT_EQ(m_gateway.resultsRequests().first().questionId, questionId);
    ASSERT_EQ(m_gateway.saves().size(), 1);
    EXPECT_EQ(m_gateway.saves().first().sessionId, QStringLiteral("S-1"));
    EXPECT_TRUE(m_gateway.saves().first().record.answers.at(1).correct);
    EXPECT_TRUE(alertTexts().isEmpty());

    // Answer 3 as well, but the save fails: the service keeps answer 2 only.
    m_gateway.setRecord(record(questionId, {false, true, false, false}));
    m_gateway.setSavesSucceed(false);
    // The chart now has answers 2 and 3 correct while the gateway's record still has only answer
    // 2, so the two sides differ.
    toggleAnswerAndSave(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alertTexts().contains(QStringLiteral("Error setting correct answer")); }));
    {
        // The polled answers are read under the session's lock. The inner scope releases it before
        // the next helper runs the event loop.
        std::lock_guard lock(session().threadLock());
        EXPECT_TRUE(polled->answer(2)->correct);
    }

    // Answer 3 is clicked off again: what is saved is what the chart shows.
    m_gateway.setSavesSucceed(true);
    // Index 2 goes back to false, so chart and record should both end as {false, true, false,
    // false}. A save that toggled the stored value instead of sending the shown one would set
    // answer 3 to true.
    toggleAnswerAndSave(2);
    // The failed save is counted too: one for answer 2, one refused, one for this last change.
    ASSERT_EQ(m_gateway.saves().size(), 3);
    const ZRResultsQuestion saved = m_gateway.saves().last().record;
    // Held to the end of the test, so nothing below may wait on the event loop.
    std::lock_guard lock(session().threadLock());
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(saved.answers.at(index).correct, polled->answer(index)->correct) << index;
    EXPECT_FALSE(saved.answers.at(2).correct);
    EXPECT_TRUE(saved.answers.at(1).correct);
}

} // namespace
