/*
 * Drives the PowerPoint task pane through posted notifications and checks which pane appears,
 * which macros are sent and where the window sits. A selection of slide GUIDs goes through the
 * notification center, is turned into a question model on the posting thread, and then reaches the
 * widgets through the main thread's event loop. Tests therefore post first, process events second
 * and look at the panes last. The host fixture shares one session, center and macro proxy between
 * the test and the host, and a lookup hook lets a test observe or stall the building of a model.
 * Window placement is checked twice, as plain rectangle arithmetic and then on a shown window.
 */
#include "AppKit/WindowController.h"
#include "Data Objects/Questions/ZRSelectedQuestions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "SelectedQuestionsFixture.h"
#include "Task Pane/ZRConvertPresentationTaskPaneViewController.h"
#include "Task Pane/ZREmptyTaskPaneViewController.h"
#include "Task Pane/ZRQuestionTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"
#include "support/WindowCheck.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <optional>
#include <thread>

namespace {

const QString kChoice = QStringLiteral("0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d");
const QString kOther = QStringLiteral("1b2c3d4e-5f6a-7b8c-9d0e-1f2a3b4c5d6e");
// Never added to the session, so this GUID stands for a slide without a question.
const QString kPlain = QStringLiteral("9f8e7d6c-5b4a-3928-1706-f5e4d3c2b1a0");

class ZRTaskPaneWindowTests : public ::testing::TestWithParam<bool>
{};

TEST_P(ZRTaskPaneWindowTests, BecomingActiveAsksForTheSlideAndSelectionOnlyWithoutEvents)
{
    const bool eventsSupported = GetParam();
    QList<ZRPowerPointMacro> macros;
    // The first callable answers whether events are supported and the second records each macro
    // instead of running it. The list is captured by reference, so it is declared before the
    // controller and outlives it.
    ZRTaskPaneWindowController controller({[eventsSupported] { return eventsSupported; },
                                           [&macros](const ZRPowerPointMacro& macro) {
                                               macros << macro;
                                               return true;
                                           }});
    controller.showWindow();
    // Activation arrives through the event loop, so the macro list means nothing until the window
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller.window()));

    // Comparing whole lists checks order and count too: slide info first, then the selection, with
    // no repeats. With events supported the list must stay empty.
    const QList<ZRPowerPointMacro> expected{ZRPowerPointMacros::sendCurrentSlideInfo(QStringLiteral("RefreshTaskPane")),
                                            ZRPowerPointMacros::sendSelectedSlides()};
    EXPECT_EQ(macros, eventsSupported ? QList<ZRPowerPointMacro>{} : expected);
}

INSTANTIATE_TEST_SUITE_P(Events, ZRTaskPaneWindowTests, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "supported" : "notSupported";
                         });

// The host over the real session, model and proxy, against the fake PowerPoint.
class TaskPaneHostTest : public SelectedQuestionsFixture
{
protected:
    // The host already exists here, because member initializers run before this body. The
    // questions can still be added afterwards, since the session is consulted only when a
    // selection is looked up.
    TaskPaneHostTest()
    {
        session->addQuestion(TestQuestions::choice(kChoice));
        session->addQuestion(TestQuestions::choice(kOther));
        window.setContentViewController(host);
    }

    ZRTaskPaneViewController::Services hostServices()
    {
        ZRTaskPaneViewController::Services services;
        services.center = &center;
        services.questionForGUID = [this](const QString& guid) {
            // The hook is empty unless a test sets it, and calling an empty std::function throws.
            // It runs on whichever thread is building the selection.
            if (questionLookup)
                questionLookup(guid);
            return session->question(guid);
        };
        services.makeSelectedQuestions = [this] { return std::make_shared<ZRSelectedQuestions>(modelServices()); };
        services.runScript = [this](const ZRPowerPointMacro& macro) { return proxy->runScript(macro); };
        // Takes the runScript assigned just above, so the order matters: moved higher, this line
        // would hand the options pane an empty function.
        services.optionsPane = {&center, &settings, services.runScript};
        return services;
    }

    void select(const QStringList& guids) { center.post(kNotificationSelectedSlides, guids); }
    // Delivers work queued for the main thread. Without it, a pane change caused by a selection
    // would not show yet.
    void settle() { QCoreApplication::processEvents(); }

    std::function<void(const QString&)> questionLookup;
    WindowController window;
    ZRTaskPaneViewController* host = new ZRTaskPaneViewController(hostServices());
};

TEST_F(TaskPaneHostTest, QuestionSlidesShowTheOptionsPaneAndOtherSelectionsTheEmptyPane)
{
    ASSERT_TRUE(host->emptyController());
    // The window is not shown in this test, so isVisible() would be false for every pane.
    // isVisibleTo(host) asks whether the pane would appear once the host does.
    EXPECT_TRUE(host->emptyController()->isVisibleTo(host));
    EXPECT_EQ(host->emptyController()->lblDetail()->text(),
              QStringLiteral("Click \"Add New\" from the Corvina toolbar to add a question."));

    // Three slides are selected but kPlain has no question, so the model ends up with a count of
    // 2.
    select({kChoice, kPlain, kOther});
    settle();
    ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
    ASSERT_TRUE(pane);
    EXPECT_TRUE(pane->isVisibleTo(host));
    EXPECT_FALSE(host->emptyController()->isVisibleTo(host));
    ASSERT_TRUE(pane->selectedQuestions());
    EXPECT_EQ(pane->selectedQuestions(), host->selectedQuestions());
    EXPECT_EQ(pane->selectedQuestions()->count(), 2);

    // The same pane takes the next selection.
    select({kOther});
    settle();
    EXPECT_EQ(host->questionOptionsController(), pane);
    EXPECT_EQ(pane->selectedQuestions()->count(), 1);

    // Two ways to have no question: nothing selected, and one slide without a question. Both must
    // drop the model and return to the empty pane.
    for (const QStringList& none : {QStringList{}, QStringList{kPlain}}) {
        // Forgets earlier macros so that the count of one below covers this pass alone.
        clearCalls();
        select(none);
        settle();
        EXPECT_TRUE(host->emptyController()->isVisibleTo(host));
        EXPECT_FALSE(pane->isVisibleTo(host));
        EXPECT_FALSE(host->selectedQuestions());
        ASSERT_EQ(macroCalls().size(), 1);
        EXPECT_EQ(macroCalls().at(0).value(QStringLiteral("name")).toString(), QStringLiteral("GetPresentationInfo"));
        EXPECT_EQ(macroCalls().at(0).value(QStringLiteral("parameters")).toArray(),
                  QJsonArray{QStringLiteral("taskPanePresentationCheck")});
    }
    EXPECT_FALSE(host->convertPresentationController());
}

TEST_F(TaskPaneHostTest, ASelectionFromAWorkerThreadIsBuiltThereAndShownOnTheMainThread)
{
    std::thread::id builtOn;
    questionLookup = [&builtOn](const QString&) { builtOn = std::this_thread::get_id(); };
    std::thread worker([this] { select({kChoice}); });
    // Read before join(), which resets the thread's id to that of no thread.
    const std::thread::id workerId = worker.get_id();
    worker.join();
    EXPECT_EQ(builtOn, workerId);
    // No events have been processed since the post, so the finished model is still waiting for the
    // main thread.
    EXPECT_FALSE(host->questionOptionsController()) << "the pane was touched off the main thread";
    EXPECT_TRUE(QTest::qWaitFor([this] { return host->questionOptionsController() != nullptr; }, 2000));
    EXPECT_EQ(host->questionOptionsController()->selectedQuestions()->count(), 1);
}

// The first selection is still being built when the second arrives and is shown; it comes to
// the main thread last and is dropped.
TEST_F(TaskPaneHostTest, ASelectionThatArrivesLateBehindANewerOneIsDropped)
{
    std::latch newerShown(1);
    std::latch olderLooking(1);
    // Looking up kChoice signals that the older build has begun, then blocks it. Looking up kOther
    // passes straight through, so the newer selection can overtake.
    questionLookup = [&](const QString& guid) {
        if (guid == kChoice) {
            olderLooking.count_down();
            newerShown.wait();
        }
    };
    std::thread older([this] { select({kChoice}); });
    // Makes sure the older selection really was posted first; otherwise the two could arrive in
    // either order.
    olderLooking.wait();
    select({kOther});
    settle();
    ASSERT_TRUE(host->questionOptionsController());
    const auto newer = host->selectedQuestions();
    newerShown.count_down();
    // Joining before settle() ensures the late result has been handed over, so the checks below
    // see it dropped rather than not yet arrived.
    older.join();
    settle();
    EXPECT_EQ(host->selectedQuestions(), newer);
    EXPECT_EQ(host->questionOptionsController()->selectedQuestions()->allQuestions().at(0)->guid(), kOther);
}

TEST_F(TaskPaneHostTest, TheVisibilityFlagFollowsOnlyABoolAndDecidesTheReturnAfterASlideShow)
{
    window.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    EXPECT_TRUE(host->windowVisible());

    center.post(kNotificationSlideShowStarted);
    settle();
    EXPECT_FALSE(window.window()->isVisible());
    center.post(kNotificationSlideShowEnded);
    settle();
    EXPECT_TRUE(window.window()->isVisible()) << "the pane did not come back after the show";

    // The flag is read straight after the post, without settle(), because the handler has already
    // run by then.
    center.post(kNotificationTaskPaneVisibilityChanged, false);
    EXPECT_FALSE(host->windowVisible());
    // Same notification name carrying an int. In C++ 1 converts to true, so a flag still false
    // shows that the payload's type is checked, not just its value.
    center.post(NotificationName<int>(kNotificationTaskPaneVisibilityChanged), 1);
    EXPECT_FALSE(host->windowVisible()) << "a visibility notification without a Bool changed the flag";
    // With the flag false and the window hidden, neither the end of a show nor PowerPoint becoming
    // active may bring it back.
    window.window()->hide();
    center.post(kNotificationSlideShowStarted);
    center.post(kNotificationSlideShowEnded);
    center.post(kNotificationPowerPointDidBecomeActive);
    settle();
    EXPECT_FALSE(window.window()->isVisible()) << "a hidden pane came back";

    center.post(kNotificationTaskPaneVisibilityChanged, true);
    EXPECT_TRUE(host->windowVisible());
}

TEST_F(TaskPaneHostTest, OpensWithTheEmptyPaneAndItsHint)
{
    window.showWindow();
    checkShownWindow(window.window());
    EXPECT_EQ(host->emptyController()->parentWidget(), host->containerView());
    EXPECT_TRUE(host->emptyController()->isVisible());
}

TEST(ZRTaskPaneWindowFit, FramesStandInTheColumnAndNeverPassIt)
{
    const QRect available(0, 25, 1440, 875);
    // The column ends at x 1440 and y 900, the same right and bottom edges as the available area.
    const QRect column(1140, 320, 300, 580);
    const QRect frame(400, 300, 300, 100);
    const struct {
        const char* name;
        QSize content;
        std::optional<QRect> column;
        QRect expected;
    } cases[] = {
        {"short content in the column", QSize(300, 240), column, QRect(1140, 320, 300, 240)},
        {"content taller than the column", QSize(300, 2000), column, QRect(1140, 320, 300, 580)},
        {"content wider than the column", QSize(320, 240), column, QRect(1120, 320, 320, 240)},
        {"no column: stays, grows", QSize(300, 500), std::nullopt, QRect(400, 300, 300, 500)},
        {"no column: moved up to fit", QSize(300, 700), std::nullopt, QRect(400, 200, 300, 700)},
        {"no column: capped at the area", QSize(300, 2000), std::nullopt, QRect(400, 25, 300, 875)},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ZRTaskPaneWindowController::fittedFrame(frame, each.content, each.column, available), each.expected)
            << each.name;
}

// The host in the task pane's own window.
class TaskPaneFitTest : public TaskPaneHostTest
{
protected:
    // The base constructor has already placed the host in the plain window; this moves it into the
    // task pane's own.
    TaskPaneFitTest() { paneWindow.setContentViewController(host); }

    ZRTaskPaneWindowController paneWindow{{}};
};

TEST_F(TaskPaneFitTest, ThePaneFitsItsContentInItsColumnForOneFiveAndFiftySlides)
{
    QWidget* shown = paneWindow.window();
    paneWindow.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
    const QRect available = shown->screen()->availableGeometry();
    // QRect::right() is left + width - 1, so starting 299 before the area's right edge with a
    // width of 300 makes both right edges equal.
    const QRect column(available.right() - 299, available.top() + 60, 300, available.height() - 60);
    paneWindow.setColumn(column);
    QStringList guids;
    for (const int count : {1, 5, 50}) {
        // The list carries over between passes, which add 1, 4 and 45 questions, so each selection
        // contains the previous one.
        while (guids.size() < count) {
            guids << QUuid::createUuid().toString(QUuid::WithoutBraces);
            session->addQuestion(TestQuestions::choice(guids.constLast()));
        }
        select(guids);
        // The pane survives from the previous pass, so its existence proves nothing; the matching
        // count shows the new selection has arrived.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
                return pane && pane->selectedQuestions() && pane->selectedQuestions()->count() == count;
            },
            2000));
        settle();
        const ZRQuestionTaskPaneViewController* pane = host->questionOptionsController();
        // The height the content asks for, capped by the column: a hint of 2000 in a 580 column
        // gives 580, and the window may then be no shorter than 578.
        const int wanted = std::min(pane->sizeHint().height(), column.height());
        const QRect frame = shown->frameGeometry();
        EXPECT_EQ(frame.top(), column.top()) << count;
        EXPECT_EQ(frame.right(), column.right()) << count;
        EXPECT_LE(frame.bottom(), column.bottom()) << count;
        EXPECT_TRUE(available.contains(frame)) << count;
        EXPECT_GE(shown->height(), wanted - 2) << count << " slides: the pane kept a smaller size";
    }
    checkShownWindow(shown, QStringLiteral("fitted"));
}

} // namespace
