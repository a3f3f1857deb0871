#include "Alerts/ZRProgressDisplayController.h"
#include "Foundation/Dispatch.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The run returns at once; the work and its hide or time-out follow on the queues.
bool waitForRunEnd(const ZRProgressDisplayController& controller)
{
    return QTest::qWaitFor([&] { return !controller.isModalRunning(); }, 10000);
}

class ZRProgressDisplayControllerTests : public ::testing::Test
{
protected:
    QLabel* text() const { return m_controller.window()->findChild<QLabel*>(QStringLiteral("progressText")); }
    bool timedOut() const { return !m_logger.entries().isEmpty(); }

    RecordingLogger m_logger;
    // A guard against a hide that is lost: such a run would end only by time-out.
    ZRProgressDisplayController m_controller{m_logger, 5s};
};

TEST_F(ZRProgressDisplayControllerTests, ShowsTheTextModallyUntilHidden)
{
    bool checked = false;
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(m_controller.window()->isVisible());
        EXPECT_TRUE(m_controller.isModalRunning());
        EXPECT_EQ(text()->text(), QStringLiteral("Refreshing Slides"));
        EXPECT_EQ(text()->accessibleName(), QStringLiteral("Refreshing Slides"));
        checked = true;
        m_controller.hideModalProgress();
    });

    m_controller.showModalProgress(QStringLiteral("Refreshing Slides"));
    EXPECT_TRUE(waitForRunEnd(m_controller));

    EXPECT_TRUE(checked);
    EXPECT_FALSE(m_controller.window()->isVisible());
    EXPECT_TRUE(text()->text().isEmpty());
    EXPECT_TRUE(text()->accessibleName().isEmpty());
    EXPECT_FALSE(timedOut());
}

// The block may finish, and ask for the hide, before the modal run has even started.
TEST_F(ZRProgressDisplayControllerTests, HideFromTheBlockBeforeTheRunStartsIsNotLost)
{
    std::atomic<bool> ranOffTheMainThread = false;
    m_controller.showModalProgress(QStringLiteral("Working"), [&] {
        ranOffTheMainThread = !Dispatch::isMainThread();
        m_controller.hideModalProgress();
    });
    EXPECT_TRUE(waitForRunEnd(m_controller));

    EXPECT_TRUE(ranOffTheMainThread);
    EXPECT_FALSE(m_controller.window()->isVisible());
    EXPECT_FALSE(timedOut());
}

TEST_F(ZRProgressDisplayControllerTests, HideFromAnotherThreadEndsTheRun)
{
    std::thread hider;
    QTimer::singleShot(0, [&] { hider = std::thread([&] { m_controller.hideModalProgress(); }); });

    m_controller.showModalProgress(QStringLiteral("Working"));
    EXPECT_TRUE(waitForRunEnd(m_controller));

    hider.join();
    EXPECT_FALSE(timedOut());
}

TEST_F(ZRProgressDisplayControllerTests, LateHideOfAnEarlierRunDoesNotEndTheNextOne)
{
    m_controller.hideModalProgress();
    bool realHideSent = false;
    QTimer::singleShot(400, [&] {
        realHideSent = true;
        m_controller.hideModalProgress();
    });

    m_controller.showModalProgress(QStringLiteral("Second"));
    EXPECT_TRUE(waitForRunEnd(m_controller));

    EXPECT_TRUE(realHideSent);
    EXPECT_FALSE(timedOut());
}

// After the hide the text stays a moment, while the main thread goes on with its work.
TEST_F(ZRProgressDisplayControllerTests, TheTextLingersAfterTheHideWithoutHoldingTheMainThread)
{
    QElapsedTimer sinceHide;
    qint64 checkedAfter = -1;
    bool textShownWhileLingering = false;
    QTimer::singleShot(0, [&] {
        m_controller.hideModalProgress();
        sinceHide.start();
        QTimer::singleShot(50, [&] {
            checkedAfter = sinceHide.elapsed();
            textShownWhileLingering =
                m_controller.window()->isVisible() && text()->text() == QStringLiteral("Working");
        });
    });

    m_controller.showModalProgress(QStringLiteral("Working"));
    EXPECT_TRUE(waitForRunEnd(m_controller));

    EXPECT_GE(sinceHide.elapsed(), ZRProgressDisplayController::kLingerTime.count());
    ASSERT_GE(checkedAfter, 0);
    EXPECT_LT(checkedAfter, ZRProgressDisplayController::kLingerTime.count());
    EXPECT_TRUE(textShownWhileLingering);
    EXPECT_FALSE(m_controller.window()->isVisible());
}

TEST_F(ZRProgressDisplayControllerTests, HideWithoutARunClearsAndHidesTheWindow)
{
    m_controller.startProgress(QStringLiteral("Left over"));
    m_controller.window()->show();

    m_controller.hideModalProgress();

    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_controller.window()->isVisible(); }, 2000));
    EXPECT_TRUE(text()->text().isEmpty());
}

TEST(ZRProgressDisplayTimeoutTests, UnansweredRunClosesAfterTheTimeOutWithAnErrorLog)
{
    RecordingLogger logger;
    ZRProgressDisplayController controller(logger, 300ms);
    QElapsedTimer clock;
    clock.start();

    controller.showModalProgress(QStringLiteral("Waiting for PowerPoint"));
    EXPECT_TRUE(waitForRunEnd(controller));

    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_FALSE(controller.window()->isVisible());
    ASSERT_EQ(logger.entries().size(), 1);
    EXPECT_EQ(logger.entries().first().level, ZRLogLevel::error);
    EXPECT_EQ(logger.entries().first().source, QStringLiteral("ZRProgressDisplayController"));
}

// A long refresh keeps the window up while the add-in keeps answering; only silence ends it.
TEST(ZRProgressDisplayTimeoutTests, TimeOutCountsFromTheLastMessageOfTheAddIn)
{
    RecordingLogger logger;
    ManualClock clock;
    ZRProgressDisplayController controller(logger, 30s, clock);
    bool runningAfterHeardFrom = false;
    QTimer::singleShot(0, [&] {
        clock.advance(20s);
        std::thread([&] { controller.addInHeardFrom(); }).join();
        clock.advance(25s);
        // Several checks pass with 45 s since the start but 25 s since the add-in was heard.
        QTimer::singleShot(5 * ZRProgressDisplayController::kTimeoutCheckInterval, [&] {
            runningAfterHeardFrom = controller.isModalRunning() && logger.entries().isEmpty();
            clock.advance(5s);
        });
    });
    // Ends a run that the time-out never closed.
    QTimer::singleShot(5s, [&] { controller.hideModalProgress(); });

    controller.showModalProgress(QStringLiteral("Refreshing Slides"));
    EXPECT_TRUE(waitForRunEnd(controller));

    EXPECT_TRUE(runningAfterHeardFrom);
    ASSERT_EQ(logger.entries().size(), 1);
    EXPECT_EQ(logger.entries().first().level, ZRLogLevel::error);
}

// A queued job tears the display down while its window is up: the window goes with it, and
// neither the queued hide nor the time-out check runs on it afterwards.
TEST(ZRProgressDisplayLifetimeTests, DisplayDestroyedWhileShownLeavesNothingBehind)
{
    RecordingLogger logger;
    auto controller = std::make_unique<ZRProgressDisplayController>(logger, 200ms);
    QPointer<QWidget> window = controller->window();
    std::atomic<bool> blockRan = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(window && window->isVisible());
        controller->hideModalProgress();
        controller.reset();
    });

    controller->showModalProgress(QStringLiteral("Refreshing Slides"), [&] { blockRan = true; });

    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller; }, 2000));
    EXPECT_FALSE(window);
    QTest::qWait(400);
    EXPECT_TRUE(blockRan);
    EXPECT_TRUE(logger.entries().isEmpty()) << "the time-out check ran after the display was gone";
}

} // namespace
