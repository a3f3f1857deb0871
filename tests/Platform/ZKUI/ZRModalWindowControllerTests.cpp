/*
 * Checks the life of a modal run: runModal() returns at once, stopModal() or close() ends the run,
 * and the completion arrives later through the event loop. The parameterised test ends a run in
 * both ways. The lifetime tests destroy the controller inside the completion, while the window is
 * up, or between the stop and the completion. The tests therefore wait by processing events.
 */
#include "ZKUI/ZRModalWindowController.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The two ways to end a modal run; both have to lead to the same single completion.
enum class Ending { stopModal, closeWindow };

class ZRModalWindowControllerTests : public ::testing::TestWithParam<Ending>
{};

TEST_P(ZRModalWindowControllerTests, ModalRunEndsWhenStoppedOrClosed)
{
    ZRModalWindowController controller;
    int completions = 0;

    controller.runModal([&] { ++completions; });

    // The run returns at once with the window up and modal.
    EXPECT_TRUE(controller.isRunningModal());
    EXPECT_TRUE(controller.window()->isVisible());
    EXPECT_EQ(controller.window()->windowModality(), Qt::ApplicationModal);
    if (GetParam() == Ending::stopModal)
        controller.stopModal();
    else
        controller.close();
    EXPECT_FALSE(controller.isRunningModal());
    EXPECT_TRUE(QTest::qWaitFor([&] { return completions == 1; }, 2000));
    // One more pass of the event loop would bring out a second completion, for instance one from
    // the stop and another from the window closing.
    QCoreApplication::processEvents();
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Endings, ZRModalWindowControllerTests,
                         ::testing::Values(Ending::stopModal, Ending::closeWindow),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return info.param == Ending::stopModal ? "stopModal" : "closeWindow";
                         });

TEST(ZRModalWindowControllerLifetimeTests, CompletionMayDeleteTheController)
{
    auto controller = std::make_unique<ZRModalWindowController>();
    bool completed = false;
    // The completion destroys the object that runs it and then writes to a captured variable. The
    // controller therefore has to keep the callable alive outside itself during the call and must
    // not touch its own members afterwards.
    controller->runModal([&] {
        controller.reset();
        completed = true;
    });
    controller->close();

    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }, 2000));
    EXPECT_FALSE(controller);
}

// The owner goes while its modal window is up: the window goes with it and the completion,
// which belongs to the owner, never runs.
TEST(ZRModalWindowControllerLifetimeTests, ControllerDestroyedWhileShownDropsTheRun)
{
    auto controller = std::make_unique<ZRModalWindowController>();
    bool completed = false;
    controller->runModal([&] { completed = true; });
    // QPointer turns null when the widget is destroyed, which is how the check after the reset can
    // tell; a raw pointer would dangle.
    const QPointer<QWidget> window = controller->window();
    ASSERT_TRUE(window && window->isVisible());

    controller.reset();

    EXPECT_FALSE(window);
    // Processes events for 50 ms, so that a completion wrongly left in the queue would have run
    // before the flag is checked.
    QTest::qWait(50);
    EXPECT_FALSE(completed);
}

// Stopped, then destroyed before the main queue got to the completion.
TEST(ZRModalWindowControllerLifetimeTests, ControllerDestroyedAfterTheRunStoppedDropsTheCompletion)
{
    auto controller = std::make_unique<ZRModalWindowController>();
    bool completed = false;
    controller->runModal([&] { completed = true; });
    controller->stopModal();

    controller.reset();

    QTest::qWait(50);
    EXPECT_FALSE(completed);
}

TEST(ZRModalWindowControllerLifetimeTests, SecondRunWhileOneGoesOnIsIgnored)
{
    ZRModalWindowController controller;
    int first = 0;
    int second = 0;
    controller.runModal([&] { ++first; });
    // The second call neither replaces the first completion nor queues a run of its own: after the
    // close, first is 1 and second is still 0.
    controller.runModal([&] { ++second; });
    controller.close();

    EXPECT_TRUE(QTest::qWaitFor([&] { return first == 1; }, 2000));
    EXPECT_EQ(second, 0);
}

} // namespace
