/*
 * Drives the reconnect window of ZRRemotePollAlertHandler with a fake controller and checks what
 * the window shows after each sequence of steps. A table of cases feeds one parameterised test: a
 * step is a reported error or a click, settle() follows it, and the final window is compared with
 * the expected row. Separate tests cover the window's release and re-creation, its centred
 * position, and reports made on another thread, which have to wait for the main thread's events
 * before they become alerts.
 */
#include "RemotePoll/ZRRemotePollAlertHandler.h"
#include "RemotePoll/ZRRemotePollAlertWindowController.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "support/ScriptedAlertResponder.h"
#include "support/WindowCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString kAskingText = QStringLiteral("Clicker support has been disconnected. Do you want to reconnect?");
const QString kFailedText = QStringLiteral("Clicker support has failed to reconnect. Do you want to retry?");

class FakeRemotePollController final : public ZRRemotePollController
{
public:
    bool reconnect() override
    {
        ++reconnects;
        return answer;
    }

    // What the next reconnect() returns; a step sets it before clicking Retry, because the click
    // is what leads to the call.
    bool answer = true;
    int reconnects = 0;
};

// Runs what is queued, then the deferred deletions. processEvents() alone leaves DeferredDelete
// events waiting when no event loop is running, so a window released with deleteLater() would
// still seem alive.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

enum class Step { connectionError, retryAnsweredTrue, retryAnsweredFalse, closeButton, titleBarClose };

// One row of the state table. label, retryEnabled and spinning are compared only when windowOpen
// is true, so their values in rows that end closed play no part.
struct StateCase {
    const char* name;
    std::vector<Step> steps;
    bool windowOpen;
    QString label;
    bool retryEnabled;
    bool spinning;
    int reconnects;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const StateCase& state, std::ostream* out)
{
    *out << state.name;
}

class ZRRemotePollAlertStateTests : public ::testing::TestWithParam<StateCase>
{};

TEST_P(ZRRemotePollAlertStateTests, ReconnectWindowFollowsTheStateTable)
{
    const StateCase& state = GetParam();
    FakeRemotePollController controller;
    ZRRemotePollAlertHandler handler(controller);

    for (Step step : state.steps) {
        // Fetched again for each step, since the step before may have opened the window or closed
        // it; a pointer kept across settle() could dangle.
        ZRRemotePollAlertWindowController* window = handler.remotePollAlertController();
        switch (step) {
        case Step::connectionError:
            handler.mobileResponsesConnectionError();
            break;
        case Step::retryAnsweredTrue:
        case Step::retryAnsweredFalse:
            controller.answer = step == Step::retryAnsweredTrue;
            ASSERT_TRUE(window);
            QTest::mouseClick(window->retryButton(), Qt::LeftButton);
            break;
        case Step::closeButton:
            ASSERT_TRUE(window);
            QTest::mouseClick(window->closeButton(), Qt::LeftButton);
            break;
        case Step::titleBarClose:
            ASSERT_TRUE(window);
            window->window()->close();
            break;
        }
        settle();
    }

    EXPECT_EQ(controller.reconnects, state.reconnects);
    ZRRemotePollAlertWindowController* window = handler.remotePollAlertController();
    ASSERT_EQ(window != nullptr, state.windowOpen);
    if (!window)
        return;
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_EQ(window->window()->windowTitle(), QStringLiteral("Corvina"));
    EXPECT_EQ(window->label()->text(), state.label);
    EXPECT_EQ(window->retryButton()->isEnabled(), state.retryEnabled);
    EXPECT_TRUE(window->closeButton()->isEnabled());
    EXPECT_EQ(window->isProgressAnimating(), state.spinning);
    checkShownWindow(window->window());
}

using enum Step;

// Take errorWhileReconnectingFails: the first error opens the window with the asking text, Retry
// answered with true counts one reconnect, disables the button and starts the spinner, and the
// second error brings the failed text, an enabled button and a stopped spinner.
INSTANTIATE_TEST_SUITE_P(
    States, ZRRemotePollAlertStateTests,
    ::testing::Values(
        StateCase{"firstErrorAsks", {connectionError}, true, kAskingText, true, false, 0},
        StateCase{
            "secondErrorOnlyChangesTheText", {connectionError, connectionError}, true, kFailedText, true, false, 0},
        StateCase{"retryAnsweredTrueWaitsWithRetryDisabled",
                  {connectionError, retryAnsweredTrue},
                  true,
                  kAskingText,
                  false,
                  true,
                  1},
        StateCase{"errorWhileReconnectingFails",
                  {connectionError, retryAnsweredTrue, connectionError},
                  true,
                  kFailedText,
                  true,
                  false,
                  1},
        StateCase{"retryAnsweredFalseCloses", {connectionError, retryAnsweredFalse}, false, {}, false, false, 1},
        StateCase{
            "closeWhileReconnecting", {connectionError, retryAnsweredTrue, closeButton}, false, {}, false, false, 1},
        StateCase{"titleBarClose", {connectionError, titleBarClose}, false, {}, false, false, 0},
        StateCase{"errorAfterCloseAsksAgain",
                  {connectionError, closeButton, connectionError},
                  true,
                  kAskingText,
                  true,
                  false,
                  0}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST(ZRRemotePollAlertHandlerTests, CloseReleasesTheWindowAndTheNextErrorMakesAFreshOne)
{
    FakeRemotePollController controller;
    ZRRemotePollAlertHandler handler(controller);
    handler.mobileResponsesConnectionError();
    settle();
    // A QPointer turns null when its object is destroyed, which lets the test see the release
    // itself and not just that the handler dropped its pointer.
    QPointer<ZRRemotePollAlertWindowController> first = handler.remotePollAlertController();
    ASSERT_TRUE(first);

    QTest::mouseClick(first->closeButton(), Qt::LeftButton);
    settle();
    EXPECT_FALSE(first);

    handler.mobileResponsesConnectionError();
    settle();
    EXPECT_TRUE(handler.remotePollAlertController());
}

TEST(ZRRemotePollAlertHandlerTests, ReconnectWindowOpensCentredOnTheScreen)
{
    FakeRemotePollController controller;
    ZRRemotePollAlertHandler handler(controller);
    handler.mobileResponsesConnectionError();
    settle();
    ASSERT_TRUE(handler.remotePollAlertController());
    QWidget* window = handler.remotePollAlertController()->window();

    checkShownWindow(window);
    expectCentred(window);
}

TEST(ZRRemotePollAlertHandlerTests, ReportsFromOtherThreadsBecomeAlertsOnTheMainThread)
{
    ScriptedAlertResponder responder;
    FakeRemotePollController controller;
    ZRRemotePollAlertHandler handler(controller);

    std::thread([&] {
        handler.remotePollExited();
        handler.displayError(QStringLiteral("Receiver error 7"));
    }).join();
    // The thread has ended but no event has been processed since, so an alert here would have been
    // raised on the reporting thread.
    EXPECT_TRUE(responder.alerts().isEmpty());
    settle();

    // Both reports arrive in the order they were made. The exit alert names its one button, while
    // displayError() passes its text through and names none.
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(responder.alerts()[0].title, QStringLiteral("Corvina"));
    EXPECT_EQ(responder.alerts()[0].message, QStringLiteral("Clicker support has been disconnected."));
    EXPECT_EQ(responder.alerts()[0].buttons, QStringList{QStringLiteral("Close")});
    EXPECT_EQ(responder.alerts()[1].message, QStringLiteral("Receiver error 7"));
    EXPECT_TRUE(responder.alerts()[1].buttons.isEmpty());
}

} // namespace
