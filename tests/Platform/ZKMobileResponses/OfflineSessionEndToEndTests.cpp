/*
 * Drives sign-in, a simulated session, its end and sign-out as one chain, with real clicks and key
 * presses at the start and notifications linking the stages. Observers on the default notification
 * center open and close windows, switch the polling session and note their step in a list. The
 * final order of that list is the main check. Settings and account data are process-wide, so both
 * are reset before the services and windows are created.
 */
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WorkerDispatchQueue.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"
#include "ZKMobileResponses/ZREndSessionPromptHandler.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKWebService/ZRMobileResponsesWebService.h"
#include "ZKWebService/ZRVelaWebService.h"
#include "support/ManualClock.h"
#include "support/RecordingLogger.h"
#include "support/ScriptedAlertResponder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A presenter goes from signed out to a simulated session and back, through the windows of
// the stand-ins, with a program's observers wired as the programs wire them.
TEST(OfflineSessionEndToEndTests, SignInOfflineRunASimulatedSessionEndItAndSignOut)
{
    QTemporaryDir folder;
    // The path has to be set before loading, so that settings are read from the empty temporary
    // folder and an offline account from elsewhere cannot leak in.
    ZRSettingsController::sharedInstance().setSettingsFilePath(folder.filePath(QStringLiteral("settings.json")));
    ZRSettingsController::sharedInstance().loadSettings();
    ZRAccountInfo::sharedInfo().setUserAccount(nullptr);
    NotificationCenter& center = NotificationCenter::defaultCenter();
    ManualClock clock;
    RecordingLogger logger;
    // From here on, objects take references to the ones declared above them. Locals are destroyed
    // in reverse order, so moving a declaration can leave a reference to an object that is already
    // gone.
    WorkerDispatchQueue webQueue{QStringLiteral("web completions")};
    ZRVelaWebService webService{logger, webQueue};
    ZRSimulatedPolling simulated{center, webService, clock, 7};
    ZRVelaPollingSession session{center, simulated, clock, logger};
    ZREndSessionPromptHandler endPrompt(center, webService);
    ScriptedAlertResponder responder(0);
    // Both storyboards must be registered before they are looked up by name below.
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();

    std::unique_ptr<WindowController> signInWindow;
    std::unique_ptr<WindowController> sessionWindow;
    QStringList steps;
    // Declared after the windows and the step list that the callbacks capture, so the tokens are
    // destroyed before them.
    std::vector<ObserverToken> program;
    program.push_back(center.addObserver(kNotificationUserSignedIn, [&](const Notification&) {
        steps << QStringLiteral("signed in");
        // As the programs do, on the main queue.
        QTimer::singleShot(0, [&] {
            // Runs from a zero timer, after the current handler has returned, so the sign-in
            // window is not destroyed while its own click may still be on the stack.
            signInWindow.reset();
            sessionWindow = controllerCast<WindowController>(
                Storyboard::named(kMobileResponsesStoryboardName).instantiateInitialController());
            sessionWindow->showWindow();
        });
    }));
    program.push_back(center.addObserver(kNotificationSimulatedSessionStarted, [&](const Notification&) {
        steps << QStringLiteral("simulated session");
        // The polling session hands out simulated participants once this is allowed.
        session.setAllowSimulated(true);
    }));
    program.push_back(center.addObserver(kNotificationEndSessionFreestand, [&](const Notification&) {
        steps << QStringLiteral("session ended");
        // Simulated data is switched off and stopped before signing out, because signOut() leads
        // to the signed-out notification that completes the fourth step.
        session.setAllowSimulated(false);
        simulated.stop();
        ZRSignInController::signOut();
    }));
    program.push_back(center.addObserver(kNotificationUserSignedOut,
                                         [&](const Notification&) { steps << QStringLiteral("signed out"); }));

    signInWindow = controllerCast<WindowController>(
        Storyboard::named(kSignInStoryboardName).instantiateController(kSignInWindowIdentifier));
    ASSERT_TRUE(signInWindow);
    signInWindow->showWindow();
    // Valid until the observer resets signInWindow, so it must not be used after the wait below.
    QWidget* signIn = signInWindow->window();
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                     QStringLiteral("ada@example.org"));
    QTest::mouseClick(signIn->findChild<QPushButton*>(QStringLiteral("workOfflineButton")), Qt::LeftButton);

    // Waiting runs the event loop, which the zero timer needs before it can swap the windows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sessionWindow != nullptr; }, 5000));
    EXPECT_FALSE(signInWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sessionWindow->window()));
    QTest::mouseClick(sessionWindow->window()->findChild<QPushButton*>(QStringLiteral("simulatedSessionButton")),
                      Qt::LeftButton);

    // No wait is needed here: the click has closed the window and started the simulated session by
    // the time it returns.
    EXPECT_FALSE(sessionWindow->window()->isVisible());
    EXPECT_FALSE(session.getParticipants().isEmpty());
    EXPECT_EQ(session.getJoinInformation().joinCode, QStringLiteral("DEMO24"));
    // A simulated session lives in the polling layer and leaves no session at the mobile-responses
    // service.
    EXPECT_FALSE(ZRMobileResponsesWebService::sharedInstance().currentSession());

    center.post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::endFreestand);
    // Four steps mean that the sign-out has arrived too, so the checks below see the final state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.size() == 4; }, 5000));

    EXPECT_EQ(steps,
              (QStringList{QStringLiteral("signed in"), QStringLiteral("simulated session"),
                           QStringLiteral("session ended"), QStringLiteral("signed out")}));
    // The simulated session ends without a second question.
    EXPECT_TRUE(responder.alerts().isEmpty());
    EXPECT_FALSE(session.allowSimulated());
    EXPECT_TRUE(session.getParticipants().isEmpty());
    EXPECT_EQ(ZRAccountInfo::sharedInfo().userAccount(), nullptr);
    // Signing out also clears the offline account that signing in had stored in the settings.
    EXPECT_TRUE(ZRSettingsController::sharedInstance().systemSettings().offlineAccount().isEmpty());
    // Shut down while the clock, logger and simulated polling it was given still exist.
    session.shutdown();
}

} // namespace
