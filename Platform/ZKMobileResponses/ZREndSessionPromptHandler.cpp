/*
 * Turns an end-session notification into a question for the presenter, where one is needed, and
 * then into the action it carries. The observer moves to the main queue, where prompt either
 * finishes at once or asks; answered ends the session at the service, and finish acts after that
 * call has completed. The action travels through these steps as an int. Each deferred step holds a
 * QPointer, so it does nothing once the handler is gone.
 */
#include "ZKMobileResponses/ZREndSessionPromptHandler.h"

#include "Foundation/Dispatch.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRLogger.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndMobileResponsesAction.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

const QString kSource = QStringLiteral("ZREndSessionPromptHandler");

} // namespace

ZREndSessionPromptHandler::ZREndSessionPromptHandler(NotificationCenter& center, ZRVelaWebServiceProtocol& webService,
                                                     QObject* parent)
    : QObject(parent)
    , m_center(center)
    , m_webService(webService)
{
    m_token = m_center.addObserver(kNotificationEndSessionPrompt, [this](const Notification& notification) {
        const auto* action = notification.object<ZREndMobileResponsesAction>();
        if (!action)
            return;
        // The action is copied before queuing, because the pointer comes from the notification and
        // may not outlive this callback.
        Dispatch::main().async([handler = QPointer(this), raw = static_cast<int>(*action)] {
            if (handler)
                handler->prompt(raw);
        });
    });
}

void ZREndSessionPromptHandler::prompt(int raw)
{
    if (!m_webService.sessionRunning()) {
        // A simulated session: nothing runs at the service, and the presenter already chose to end it.
        ZRLogger::sharedLogger().log(QStringLiteral("Ending the simulated session"), kSource, ZRLogLevel::progress);
        finish(raw);
        return;
    }
    askToEnd([handler = QPointer(this), raw](bool confirmed) {
        if (handler)
            handler->answered(raw, confirmed);
    });
}

void ZREndSessionPromptHandler::askToEnd(std::function<void(bool confirmed)> confirmed)
{
    // Answer 0 is the first button, so the order of the buttons matters; any other answer counts
    // as declined.
    ZRAlertHandler::showAlert(tr("End Session", "alert title text"),
                              tr("Are you sure you want to end this session?", "alert message text"),
                              {tr("End Session", "button text"), tr("Cancel", "button text")},
                              [confirmed = std::move(confirmed)](int answer) { confirmed(answer == 0); });
}

void ZREndSessionPromptHandler::answered(int raw, bool confirmed)
{
    if (!confirmed) {
        m_center.post(kNotificationEndSessionCancelled);
        return;
    }
    ZRLogger::sharedLogger().log(QStringLiteral("Ending the session at the service"), kSource, ZRLogLevel::progress);
    m_webService.endSession([handler = QPointer(this), raw] {
        // Returns to the main queue whatever thread the service completes on, since finish may
        // sign out or quit.
        Dispatch::main().async([handler, raw] {
            if (handler)
                handler->finish(raw);
        });
    });
}

void ZREndSessionPromptHandler::finish(int raw)
{
    switch (static_cast<ZREndMobileResponsesAction>(raw)) {
    case ZREndMobileResponsesAction::endFreestand:
        m_center.post(kNotificationEndSessionFreestand);
        return;
    case ZREndMobileResponsesAction::signOut:
        ZRSignInController::signOut();
        return;
    case ZREndMobileResponsesAction::quit:
        QCoreApplication::quit();
        return;
    // Nothing is left to do for a plain end: the service has ended the session, or none was
    // running there.
    case ZREndMobileResponsesAction::endSession:
        return;
    }
}
