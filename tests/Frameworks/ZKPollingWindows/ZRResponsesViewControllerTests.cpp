/*
 * Drives the responses view inside a window controller while a simulated poll runs behind it, then
 * reads back the labels, buttons and table model. The usual order is to give the view the session,
 * open a question by guid, move the fixture's clock until the simulated answers are in, and wait
 * for the view to catch up. Session changes reach the view through the event loop, so they are
 * polled with waitFor, while button presses are checked directly. Some tests post notifications
 * straight to the shared center, partly from worker threads, to see row reloads merged or dropped.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "PollingWindowFixture.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKPollingWindows/ZRResponsesTableModel.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "support/WindowCheck.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The main queue, counting the delayed work handed to it.
class CountingMainQueue final : public DispatchQueue
{
public:
    // Passed on without counting, so ordinary view updates do not disturb the number that the
    // coalescing test compares.
    void async(Work work) override { Dispatch::main().async(std::move(work)); }
    void asyncAfter(std::chrono::milliseconds delay, Work work) override
    {
        // Counted when the work is handed over, not when it runs, so a test can read the number
        // before the delay has passed.
        ++delayed;
        Dispatch::main().asyncAfter(delay, std::move(work));
    }

    // Atomic because a notification posted on a worker thread can lead to delayed work there while
    // the test thread reads the count.
    std::atomic_int delayed = 0;
};

// The questions differ in their guid alone, so tests tell them apart by slide number. One answer
// is marked correct, which lets both the Correct and the Incorrect status occur.
std::shared_ptr<ZRMultipleChoiceQuestion> colourQuestion(const QString& guid)
{
    auto question = std::make_shared<ZRMultipleChoiceQuestion>();
    question->setGuid(guid);
    for (const char* answer : {"Red", "Green", "Blue"})
        question->addAnswer(ZRAnswer(QString::fromLatin1(answer)));
    question->setCorrect(true, 2);
    return question;
}

class ZRResponsesViewControllerTests : public PollingWindowFixture
{
protected:
    // The view gets the fixture's center and the counting queue, so notifications posted by a test
    // reach it and its delayed work is counted.
    ZRResponsesViewControllerTests()
    {
        responses = new ZRResponsesViewController(ZRAvatarService::sharedInstance(), center, mainQueue);
        window.setContentViewController(responses);
    }

    // The name must match the widget's object name. findChild() gives null for an unknown one, and
    // the callers use the result directly.
    QLabel* label(const char* name) const { return responses->findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const
    {
        return responses->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    ZRResponsesTableModel& rows() const { return *responses->model(); }
    // Joins both labels so that one comparison covers position and question kind. With nothing
    // polled the second half is empty, which leaves the text ending in the separator.
    QString header() const { return label("indexLabel")->text() + u" | "_s + label("questionLabel")->text(); }
    QString row(int index, int role) const { return rows().index(index).data(role).toString(); }

    // Returns once the session has reported success. The view may still lag behind, so tests wait
    // for the header or the rows afterwards. A failed ASSERT leaves this helper but not the
    // calling test.
    void open(const std::shared_ptr<ZRQuestion>& question)
    {
        session->addQuestion(question);
        std::atomic_bool opened = false;
        session->openPolling(question->guid(), [&](bool success, const std::optional<ZRServiceError>&) {
            EXPECT_TRUE(success);
            opened = true;
        });
        ASSERT_TRUE(waitFor([&] { return opened.load(); }));
    }
    // Waits for the running tasks as well as the polling flag, so a following open() does not
    // start while the close is still under way.
    void close()
    {
        session->closePolling();
        ASSERT_TRUE(waitFor([&] { return !session->polling() && !session->isAnyTaskInProgress(); }));
    }
    // Moves the clock past the last answer of the open poll.
    void letEveryoneAnswer()
    {
        // Runs kLatestAnswerSeconds + 1 times: a latest answer at 10 seconds would mean 11 steps,
        // ending one second after it.
        for (int second = 0; second < ZRSimulatedPolling::kLatestAnswerSeconds + 1; ++second)
            clock.advance(1s);
        // Moving the clock is not enough on its own; the simulation must also have no response
        // left to deliver.
        ASSERT_TRUE(waitFor([&] { return simulated.pendingResponseCount() == 0; }));
    }

    // Declared before the window, so it is destroyed after it and outlives the view that holds a
    // reference to it.
    CountingMainQueue mainQueue;
    WindowController window;
    // Owned by the window once set as its content. Replacing the content deletes it, and this
    // pointer must not be used after that.
    ZRResponsesViewController* responses = nullptr;
};

TEST_F(ZRResponsesViewControllerTests, WithoutPolledQuestionsTheWindowSaysSoAndListsNoRows)
{
    window.showWindow();
    EXPECT_EQ(header(), u"No Polled Questions | "_s);
    EXPECT_FALSE(button("backButton")->isEnabled());
    EXPECT_FALSE(button("nextButton")->isEnabled());
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_TRUE(label("emptyLabel")->isVisible());

    // The session is handed over off the main thread, and the participants reach the model some
    // time after the join, hence the wait.
    std::thread([this] { responses->setPollingSession(session); }).join();
    ASSERT_TRUE(waitFor([&] { return rows().participants().size() == simulated.participants().size(); }));
    EXPECT_EQ(header(), u"No Polled Questions | "_s);
    // The model knows its participants by now and still lists nothing, because rows depend on a
    // polled question being selected.
    EXPECT_EQ(rows().rowCount(), 0);
    ::checkShownWindow(window.window(), QStringLiteral("empty"));
}

TEST_F(ZRResponsesViewControllerTests, RowsShowEachParticipantsResponseToThePolledQuestion)
{
    responses->setPollingSession(session);
    window.showWindow();
    const auto question = colourQuestion(QStringLiteral("q1"));
    open(question);
    ASSERT_TRUE(waitFor([&] { return header() == u"Slide 1 of 1 | Multiple Choice"_s; }));
    letEveryoneAnswer();

    QHash<QString, ZRResponse> answered;
    ASSERT_TRUE(waitFor([&] {
        {
            // Copies the responses under the session's lock, as session work may be changing them.
            // The inner block releases the lock before the rows are read.
            const std::lock_guard lock(session->threadLock());
            answered = question->responses();
        }
        // With no answers the loop below would find nothing missing and report success too early.
        if (answered.isEmpty())
            return false;
        // Blank text counts as not ready just for participants who answered. The others stay blank
        // for good and would make the wait time out.
        for (int index = 0; index < rows().rowCount(); ++index) {
            if (answered.contains(rows().participants().at(index).id)
                && row(index, ZRResponsesTableModel::ResponseRole).isEmpty())
                return false;
        }
        return true;
    })) << "the coalesced reload shows every response";

    ASSERT_EQ(rows().rowCount(), simulated.participants().size());
    int noResponse = 0;
    for (int index = 0; index < rows().rowCount(); ++index) {
        // The row number is also the index into participants(), so the id looked up here belongs
        // to the row being checked.
        const ZRVelaParticipant& participant = rows().participants().at(index);
        SCOPED_TRACE(participant.displayName().toStdString());
        const auto response = answered.constFind(participant.id);
        if (response == answered.cend()) {
            ++noResponse;
            EXPECT_EQ(row(index, ZRResponsesTableModel::ResponseRole), u""_s);
            EXPECT_EQ(row(index, ZRResponsesTableModel::StatusTextRole), u"No Response"_s);
            continue;
        }
        // The expected texts come from the question itself, so the test need not know which answer
        // the simulation picked.
        EXPECT_EQ(row(index, ZRResponsesTableModel::ResponseRole), u"Response: "_s + question->responseText(*response));
        EXPECT_EQ(row(index, ZRResponsesTableModel::StatusTextRole),
                  question->isCorrect(*response) ? u"Correct"_s : u"Incorrect"_s);
    }
    // Without a silent participant the No Response branch above would have passed without being
    // exercised.
    EXPECT_GT(noResponse, 0) << "the offline participants answer nothing";

    // Clicker users without an email show their clicker identifier.
    QStringList details;
    // Gathered into a list first, since the row in which these two participants appear does not
    // matter here.
    for (int index = 0; index < rows().rowCount(); ++index)
        details.append(row(index, ZRResponsesTableModel::DetailRole));
    EXPECT_TRUE(details.contains(u"Clicker ID: 1A2B3C"_s));
    EXPECT_TRUE(details.contains(u"ana.silva@example.edu"_s));
    ::checkShownWindow(window.window(), QStringLiteral("responses"));
}

TEST_F(ZRResponsesViewControllerTests, OpeningPollingJumpsToTheNewestQuestionAndBackAndNextPageThroughThem)
{
    responses->setPollingSession(session);
    window.showWindow();
    // Two full rounds leave two polled questions, with the second one selected by its opening.
    for (const char* guid : {"q1", "q2"}) {
        open(colourQuestion(QString::fromLatin1(guid)));
        close();
    }
    ASSERT_TRUE(waitFor([&] { return header() == u"Slide 2 of 2 | Multiple Choice"_s; }));
    EXPECT_TRUE(button("backButton")->isEnabled());
    EXPECT_FALSE(button("nextButton")->isEnabled());

    button("backButton")->click();
    EXPECT_EQ(header(), u"Slide 1 of 2 | Multiple Choice"_s);
    EXPECT_FALSE(button("backButton")->isEnabled());
    EXPECT_TRUE(button("nextButton")->isEnabled());
    // A disabled button ignores click(), so the handler is called directly to show that it does
    // not step below index 0.
    responses->buttonClicked(button("backButton"));
    EXPECT_EQ(responses->selectedQuestionIndex(), 0);

    auto words = std::make_shared<ZRShortAnswerQuestion>();
    words->setGuid(QStringLiteral("q3"));
    words->setIsWordCloud(true);
    // Opened while slide 1 is selected, so reaching slide 3 shows a jump to the newest question
    // and not a single step forward.
    open(words);
    ASSERT_TRUE(waitFor([&] { return header() == u"Slide 3 of 3 | Word Cloud"_s; }));
    // Steps from index 2 to index 1 while the poll is open, so that a close which moved the
    // selection would be noticed.
    button("backButton")->click();
    close();
    // Closing keeps the selection.
    ASSERT_TRUE(waitFor([&] { return !session->polling(); }));
    // Runs updates still queued by the close; one that changed the selection would then show in
    // the header.
    QCoreApplication::processEvents();
    EXPECT_EQ(header(), u"Slide 2 of 3 | Multiple Choice"_s);
    button("nextButton")->click();
    // The first press went from slide 2 to slide 3. This one finds no further slide and leaves the
    // header as it is.
    button("nextButton")->click();
    EXPECT_EQ(header(), u"Slide 3 of 3 | Word Cloud"_s);
}

TEST_F(ZRResponsesViewControllerTests, AnAnonymousQuestionShowsAnonymousInEveryRow)
{
    responses->setPollingSession(session);
    const auto question = colourQuestion(QStringLiteral("q1"));
    question->setAnonymous(true);
    open(question);
    // Lets the answers come in first, so that there is something for the anonymous rows to hide.
    letEveryoneAnswer();
    // With zero rows the loop below would check nothing and still pass.
    ASSERT_TRUE(waitFor([&] { return rows().rowCount() > 0; }));
    for (int index = 0; index < rows().rowCount(); ++index) {
        EXPECT_EQ(row(index, ZRResponsesTableModel::ResponseRole), u"Anonymous"_s);
        EXPECT_EQ(row(index, ZRResponsesTableModel::StatusTextRole), u""_s);
    }
}

TEST_F(ZRResponsesViewControllerTests, AListThatShrankBelowTheSelectionShowsItsLastQuestionOrTheEmptyState)
{
    responses->setPollingSession(session);
    window.showWindow();
    for (const char* guid : {"q1", "q2", "q3"}) {
        open(colourQuestion(QString::fromLatin1(guid)));
        close();
    }
    ASSERT_TRUE(waitFor([&] { return header() == u"Slide 3 of 3 | Multiple Choice"_s; }));

    // The selection was index 2 of three questions and now points past the end of an empty list.
    // The two posts prompt the view to look at the list again.
    session->clearPolledQuestions();
    center.post(kNotificationMobileResponsesResponseCleared);
    center.post(kNotificationPollingClosed, std::shared_ptr<ZRQuestion>());
    ASSERT_TRUE(waitFor([&] { return header() == u"No Polled Questions | "_s; }));
    // The row reload is delayed and can come after the header update, so it has a wait of its own.
    ASSERT_TRUE(waitFor([&] { return !rows().showsQuestion(); }));
    EXPECT_EQ(rows().rowCount(), 0);
    button("nextButton")->click();
    EXPECT_EQ(header(), u"No Polled Questions | "_s);

    // The index left past the end stands for the last question once there is one.
    open(colourQuestion(QStringLiteral("q4")));
    ASSERT_TRUE(waitFor([&] { return header() == u"Slide 1 of 1 | Multiple Choice"_s; }));
    // The old index 2 is held against a list of one question, giving 1 - 1 = 0.
    EXPECT_EQ(responses->selectedQuestionIndex(), 0);
    EXPECT_EQ(rows().rowCount(), simulated.participants().size());
}

TEST_F(ZRResponsesViewControllerTests, FiftyResponseNotificationsFromAWorkerThreadReloadTheRowsOnce)
{
    responses->setPollingSession(session);
    open(colourQuestion(QStringLiteral("q1")));
    ASSERT_TRUE(waitFor([&] { return rows().rowCount() > 0; }));
    // Finishes updates queued by opening the poll, so that they are not mistaken for reloads
    // caused by the burst.
    QCoreApplication::processEvents();
    // Opening the poll may have used delayed work already, so the checks below compare differences
    // from this value.
    const int delayedBefore = mainQueue.delayed;
    QSignalSpy reloads(&rows(), &QAbstractItemModel::modelReset);

    std::thread([this] {
        for (int index = 0; index < 50; ++index)
            center.post(kNotificationMobileResponsesResponse, QStringLiteral("sim-01"));
    }).join();
    // Read straight after the join without waiting: the first post schedules a reload, and the
    // other 49 find it still pending and add none.
    EXPECT_EQ(mainQueue.delayed - delayedBefore, 1);
    ASSERT_TRUE(waitFor([&] { return reloads.count() >= 1; }));
    EXPECT_EQ(reloads.count(), 1);

    // A notification after that reload has run gets a reload of its own.
    center.post(kNotificationMobileResponsesResponseCleared);
    EXPECT_EQ(mainQueue.delayed - delayedBefore, 2);
    ASSERT_TRUE(waitFor([&] { return reloads.count() == 2; }));
}

TEST_F(ZRResponsesViewControllerTests, UpdatesQueuedForADeletedWindowAreDropped)
{
    window.showWindow();
    // The main thread is blocked in join() while these run, so the view updates they queue are
    // still waiting when the content is removed.
    std::thread([this] {
        responses->setPollingSession(session);
        center.post(kNotificationMobileResponsesConnectionCountUpdated);
        center.post(kNotificationPollingOpened, std::shared_ptr<ZRQuestion>());
        center.post(kNotificationMobileResponsesResponse, u"sim-01"_s);
    }).join();
    window.setContentViewController(nullptr);
    ASSERT_TRUE(waitFor([&] { return mainQueue.delayed == 1; }));
    // Twice the reload delay lets the scheduled reload come due while its view is gone; it must
    // not touch the deleted object.
    QTest::qWait(int(ZRResponsesViewController::kResponseReloadDelay.count()) * 2);
    // Nothing observes the centre any more.
    center.post(kNotificationMobileResponsesResponse, u"sim-01"_s);
    EXPECT_EQ(mainQueue.delayed, 1);
}

TEST(PollingWindowsStoryboards, ResponsesWindowIsTheInitialControllerOfItsStoryboard)
{
    // Scenes must be registered before the lookup, because an unknown storyboard gives a null
    // initial controller.
    registerPollingWindowsStoryboards();
    const auto controller = controllerCast<WindowController>(
        Storyboard::named(QStringLiteral("ResponsesWindow")).instantiateInitialController());
    ASSERT_TRUE(controller);
    EXPECT_TRUE(qobject_cast<ZRResponsesViewController*>(controller->contentViewController()));
}

} // namespace
