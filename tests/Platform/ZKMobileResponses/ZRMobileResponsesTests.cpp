/*
 * Checks how a mobile-responses session is started from its window, ended through a prompt and
 * dropped when the connection is lost. The fixture gives the window and polling session a private
 * notification center and records the names posted there, so a test can compare the exact
 * sequence. Scripted responders stand in for the user's answer to an alert, and a scripted web
 * service plays the part of a running session. Start and end requests may finish later, so those
 * tests run the event loop until the expected post or label appears.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesContainerViewController.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"
#include "ZKMobileResponses/ZREndSessionPromptHandler.h"
#include "ZKMobileResponses/ZRMobileResponsesDisconnectHandler.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"
#include "support/ScriptedAlertResponder.h"
#include "support/ScriptedVelaWebService.h"
#include "support/WindowCheck.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A program's services on a hand-moved clock, the session window and the notifications it
// and the end prompt post.
class ZRMobileResponsesTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Names are stored in the order they are posted, so comparing the whole list also catches
        // a duplicate or an unexpected notification.
        for (const QString& name : QStringList{kNotificationSimulatedSessionStarted, kMobileResponseSessionCreated,
                                               kMobileResponseConnectionCancelled, kNotificationEndSessionFreestand,
                                               kNotificationEndSessionCancelled, kNotificationMobileResponsesConnected})
            tokens.push_back(
                center.addObserver(name, [this](const Notification& notification) { posted << notification.name(); }));
        // What the programs do on a simulated session start.
        tokens.push_back(center.addObserver(kNotificationSimulatedSessionStarted,
                                            [this](const Notification&) { session.setAllowSimulated(true); }));
        auto* dialog = new QDialog;
        window = std::make_unique<WindowController>(dialog);
        container = new ZRMobileResponsesContainerViewController(mobileResponses, center);
        window->setContentViewController(container);
        // The container just reports that it has finished. This connection is what closes the
        // dialog then.
        QObject::connect(container, &ZRMobileResponsesContainerViewController::finished, dialog, &QDialog::reject);
    }

    // Stops the session while the center, clock and logger it refers to are still alive, since
    // members are destroyed after TearDown.
    void TearDown() override { session.shutdown(); }

    void show()
    {
        window->showWindow();
        // A failed ASSERT leaves show() and not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    }

    template <class T>
    T* child(const QString& name) const
    {
        // ASSERT macros need a function that returns void, so a missing widget is reported by
        // EXPECT and the null pointer still goes back to the caller.
        T* found = window->window()->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Member order matters here. The services below take references to the clock, center, logger
    // and queue, which must therefore be built first and destroyed last. The observer tokens come
    // last, so they go before the list their callbacks write to.
    ManualClock clock;
    NotificationCenter center;
    RecordingLogger logger;
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRMobileResponsesWebService mobileResponses{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    ZRVelaPollingSession session{center, simulated, clock, logger};
    std::unique_ptr<WindowController> window;
    // A plain pointer to the controller handed to the window, for use while the window exists.
    ZRMobileResponsesContainerViewController* container = nullptr;
    QStringList posted;
    std::vector<ObserverToken> tokens;
};

TEST_F(ZRMobileResponsesTests, ASimulatedSessionGivesParticipantsAndJoinInformationButNoServiceSession)
{
    show();
    checkShownWindow(window->window());
    expectCentred(window->window());

    // The keyboard path is tested here: Return on the focused button has to start the session as a
    // click does.
    QTest::keyClick(child<QPushButton>(QStringLiteral("simulatedSessionButton")), Qt::Key_Return);

    EXPECT_EQ(posted, QStringList{kNotificationSimulatedSessionStarted});
    EXPECT_FALSE(window->window()->isVisible());
    EXPECT_TRUE(session.allowSimulated());
    EXPECT_FALSE(session.getParticipants().isEmpty());
    EXPECT_FALSE(session.getJoinInformation().joinCode.isEmpty());
    // Participants and a join code exist although neither web service has a session, because the
    // simulation supplies them.
    EXPECT_FALSE(mobileResponses.currentSession());
    EXPECT_FALSE(webService.sessionRunning());
}

TEST_F(ZRMobileResponsesTests, StartingASessionAtTheServiceSaysItIsNotReachable)
{
    show();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("startSessionButton")), Qt::LeftButton);

    auto* status = child<QLabel>(QStringLiteral("sessionStatusLabel"));
    // The failure comes back through the web queue, so the label shows up some time after the
    // click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->isVisible(); }, 5000));
    EXPECT_EQ(status->text(), QStringLiteral("The mobile-responses service is not reachable."));
    // After a failure the user can try again: the button is enabled, the window stays open and
    // nothing has been posted.
    EXPECT_TRUE(child<QPushButton>(QStringLiteral("startSessionButton"))->isEnabled());
    EXPECT_TRUE(window->window()->isVisible());
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(
        logger.contains(QStringLiteral("Unable to start a session: the mobile-responses service is not reachable"), {},
                        ZRLogLevel::error));
    checkShownWindow(window->window(), QStringLiteral("service-failed"));
}

TEST_F(ZRMobileResponsesTests, ClosingWithoutASessionCancelsOnce)
{
    show();
    // The key goes to the button, which does not use Escape, so it travels up to the dialog and
    // closes it.
    QTest::keyClick(child<QPushButton>(QStringLiteral("startSessionButton")), Qt::Key_Escape);
    EXPECT_FALSE(window->window()->isVisible());
    EXPECT_EQ(posted, QStringList{kMobileResponseConnectionCancelled});

    // The same window is shown a second time. One more entry in the list proves that each closing
    // posts a single cancellation.
    show();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("cancelButton")), Qt::LeftButton);
    EXPECT_EQ(posted, (QStringList{kMobileResponseConnectionCancelled, kMobileResponseConnectionCancelled}));
}

TEST_F(ZRMobileResponsesTests, ASimulatedSessionEndsWithoutAnotherQuestion)
{
    ZREndSessionPromptHandler handler(center, webService);
    // Answer 1 would be Cancel in the end-session alert. If the alert did come up, the session
    // would not end, so the expected post also shows that no question was asked.
    ScriptedAlertResponder responder(1);

    center.post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::endFreestand);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !posted.isEmpty(); }, 5000));
    EXPECT_EQ(posted, QStringList{kNotificationEndSessionFreestand});
    EXPECT_TRUE(responder.alerts().isEmpty());
}

TEST_F(ZRMobileResponsesTests, TheEndPromptOfAServiceSessionConfirmsOrCancels)
{
    // Unlike the fixture's web service, this one reports a running session, and that is what makes
    // the prompt ask first.
    ScriptedVelaWebService running;
    ZREndSessionPromptHandler handler(center, running);
    {
        // Each responder lives in its own block, so the second prompt meets the second answer.
        // Answer 0 picks the first button, End Session.
        ScriptedAlertResponder confirm(0);
        center.post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::endFreestand);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !posted.isEmpty(); }, 5000));
        ASSERT_EQ(confirm.alerts().size(), 1);
        EXPECT_EQ(confirm.alerts().first().title, QStringLiteral("End Session"));
        EXPECT_EQ(confirm.alerts().first().message, QStringLiteral("Are you sure you want to end this session?"));
        EXPECT_EQ(confirm.alerts().first().buttons,
                  (QStringList{QStringLiteral("End Session"), QStringLiteral("Cancel")}));
        EXPECT_EQ(running.endSessionCalls(), 1);
    }
    {
        // Answer 1 picks the second button, Cancel.
        ScriptedAlertResponder cancel(1);
        center.post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::endFreestand);
        ASSERT_TRUE(QTest::qWaitFor([&] { return posted.size() == 2; }, 5000));
        // Gives a late second alert or post time to appear before the counts are compared.
        QTest::qWait(20);
        EXPECT_EQ(cancel.alerts().size(), 1);
    }
    EXPECT_EQ(posted, (QStringList{kNotificationEndSessionFreestand, kNotificationEndSessionCancelled}));
    // Still 1 from the first block: cancelling must not reach the web service.
    EXPECT_EQ(running.endSessionCalls(), 1);
}

TEST_F(ZRMobileResponsesTests, ConfirmingTheSignOutPromptEndsTheSessionAndSignsOut)
{
    QTemporaryDir folder;
    // Signing out touches the shared settings, so they are pointed at a temporary folder first.
    ZRSettingsController::sharedInstance().setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    bool signedOut = false;
    // Signing out is announced on the default center and not on the fixture's own, so the posted
    // list cannot show it.
    auto token = NotificationCenter::defaultCenter().addObserver(kNotificationUserSignedOut,
                                                                 [&](const Notification&) { signedOut = true; });
    ScriptedVelaWebService running;
    ZREndSessionPromptHandler handler(center, running);
    ScriptedAlertResponder confirm(0);

    center.post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::signOut);

    EXPECT_TRUE(QTest::qWaitFor([&] { return signedOut; }, 5000));
    // One confirmation does both jobs: the running session is ended once at the service and the
    // user is signed out.
    EXPECT_EQ(running.endSessionCalls(), 1);
}

TEST(ZRMobileResponsesStoryboardTests, TheInitialControllerIsTheSessionWindow)
{
    // Registration has to come before the lookup by name.
    registerMobileResponsesStoryboard();
    auto window = controllerCast<WindowController>(
        Storyboard::named(QStringLiteral("MobileResponses")).instantiateInitialController());
    ASSERT_TRUE(window);
    auto* container = qobject_cast<ZRMobileResponsesContainerViewController*>(window->contentViewController());
    // qobject_cast gives null for another controller type, and the lines below dereference the
    // result.
    ASSERT_TRUE(container);
    container->setContainerMode(0);
    EXPECT_EQ(container->containerMode(), 0);
}

TEST(ZRMobileResponsesDisconnectHandlerTests, ALostConnectionIsReportedAndEndsTheSession)
{
    NotificationCenter center;
    ZRMobileResponsesDisconnectHandler handler(center);
    ScriptedAlertResponder responder;
    int ignored = 0;
    auto token = center.addObserver(kNotificationIgnoreReconnect, [&](const Notification&) { ++ignored; });

    // The alert and the notification are both done when this returns, so the checks follow without
    // running the event loop.
    handler.handleLostConnection();

    ASSERT_EQ(responder.alerts().size(), 1);
    EXPECT_EQ(responder.alerts().first().title, QStringLiteral("Corvina"));
    EXPECT_TRUE(responder.alerts().first().message.contains(QStringLiteral("not reachable")));
    // A lost connection is announced once, after the user has been told about it in a single
    // alert.
    EXPECT_EQ(ignored, 1);
}

} // namespace
