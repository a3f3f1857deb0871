/*
 * Checks how alerts are routed to a responder and how their answers come back through the
 * completion callback. A ScriptedAlertResponder takes the place of a window, recording each alert
 * and answering with a fixed button, at once or when told to. The handler's responders and the
 * default notification centre are shared by the whole process, so each test has to leave them as
 * it found them.
 */
#include "Foundation/NotificationCenter.h"
#include "ZKAlert/ZKAlertNotifications.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "support/ScriptedAlertResponder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The answer that the alert's completion received; nullopt while it is still up.
std::optional<int> answerTo(const QStringList& buttons)
{
    // The callback writes to this local by reference, so the helper suits only alerts that are
    // answered before showAlert returns. With a held alert, a later answer would write to a
    // variable that no longer exists.
    std::optional<int> answer;
    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("Remove it?"), buttons,
                              [&answer](int button) { answer = button; });
    return answer;
}

TEST(ZRAlertHandlerTests, InstalledResponderAnswersInPlaceOfTheWindow)
{
    // Constructing the responder also installs it; no call to setResponder is needed.
    ScriptedAlertResponder responder(1);

    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("Unable to open polling."));
    const std::optional<int> answer = answerTo({QStringLiteral("Yes"), QStringLiteral("No")});

    EXPECT_EQ(answer, 1);
    ASSERT_EQ(responder.alerts().size(), 2);
    EXPECT_EQ(responder.alerts()[0].title, QStringLiteral("Corvina"));
    EXPECT_EQ(responder.alerts()[0].message, QStringLiteral("Unable to open polling."));
    EXPECT_TRUE(responder.alerts()[0].buttons.isEmpty());
    EXPECT_EQ(responder.alerts()[1].buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
}

TEST(ZRAlertHandlerTests, EveryAlertIsFramedByTheModalAlertNotifications)
{
    ScriptedAlertResponder responder(0);
    QStringList seen;
    // Declared last and so destroyed first: the default centre outlives the test, and its
    // observers must be gone before the locals they capture.
    std::vector<ObserverToken> tokens;
    for (const QString& name : {kNotificationShowingModalAlert, kNotificationHideModalAlert})
        tokens.push_back(NotificationCenter::defaultCenter().addObserver(name, [&](const Notification& notification) {
            // The count is read at the moment of posting. The first alert gives 0 when showing and
            // 1 when hiding, the second 1 and 2, which places the answer between the two
            // notifications.
            seen << notification.name() + u' ' + QString::number(responder.alerts().size());
        }));

    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("First"));
    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("Second"), {QStringLiteral("Close")},
                              [&](int) { seen << QStringLiteral("answered"); });

    // Each notification carries the number of alerts answered when it was posted.
    EXPECT_EQ(seen,
              (QStringList{kNotificationShowingModalAlert + QStringLiteral(" 0"),
                           kNotificationHideModalAlert + QStringLiteral(" 1"),
                           kNotificationShowingModalAlert + QStringLiteral(" 1"),
                           kNotificationHideModalAlert + QStringLiteral(" 2"), QStringLiteral("answered")}));
}

TEST(ZRAlertHandlerTests, AnAlertHeldUpIsHiddenAndAnsweredOnlyWhenItIsAnswered)
{
    ScriptedAlertResponder responder(1);
    // From here on the responder keeps alerts open, so showAlert has to return without an answer
    // and without posting the hide notification.
    responder.holdAnswers();
    QStringList seen;
    const ObserverToken token = NotificationCenter::defaultCenter().addObserver(
        kNotificationHideModalAlert, [&](const Notification&) { seen << QStringLiteral("hidden"); });

    std::optional<int> answer;
    ZRAlertHandler::showAlert(QStringLiteral("Corvina"), QStringLiteral("Remove it?"),
                              {QStringLiteral("Yes"), QStringLiteral("No")}, [&](int button) {
                                  answer = button;
                                  seen << QStringLiteral("answered");
                              });
    EXPECT_EQ(answer, std::nullopt) << "showAlert waited for the answer";
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(responder.heldCount(), 1);

    responder.answerHeld();
    EXPECT_EQ(answer, 1);
    // The hide notification comes before the completion, so code in the callback runs when the
    // alert is already reported as gone.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("hidden"), QStringLiteral("answered")}));
    EXPECT_EQ(responder.heldCount(), 0);
}

TEST(ZRAlertHandlerTests, TheDefaultAnswersUntilAResponderIsInstalledAndWithoutEitherNoButtonIsChosen)
{
    const QStringList buttons{QStringLiteral("Yes"), QStringLiteral("No")};
    // Relies on no earlier test having left a responder behind.
    EXPECT_EQ(answerTo(buttons), ZRAlertHandler::kNoButton);

    ScriptedAlertResponder window(1);
    // The constructor has just installed window as the active responder. Clearing that slot first
    // makes the next answer come from the default one.
    ZRAlertHandler::setResponder(nullptr);
    ZRAlertHandler::setDefaultResponder(&window);
    EXPECT_EQ(answerTo(buttons), 1);
    {
        // Takes precedence over the default while in scope; once it is destroyed, the default
        // answers again.
        ScriptedAlertResponder test(0);
        EXPECT_EQ(answerTo(buttons), 0);
    }
    EXPECT_EQ(answerTo(buttons), 1);
    // Two of the three alerts came here; the one inside the block went to the other responder
    // alone.
    EXPECT_EQ(window.alerts().size(), 2);
    // The handler keeps a pointer to a local, so it must be cleared before window goes out of
    // scope.
    ZRAlertHandler::setDefaultResponder(nullptr);
}

} // namespace
