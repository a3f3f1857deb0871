#include "ZREndSessionPromptHandler.h"

#include "Dispatch.h"
#include "ZKMobileResponsesNotifications.h"
#include "ZREndMobileResponsesAction.h"
#include "ZRAlertHandler.h"
#include "ZRLogger.h"
#include "ZRSignInController.h"
#include "ZRVelaWebServiceProtocol.h"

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
        if (!action) {
            ZRLogger::sharedLogger().log(QStringLiteral("End-session prompt ignored: it names no action"), kSource, 2);
            return;
        }
        Dispatch::main().async([handler = QPointer(this), raw = static_cast<int>(*action)] {
            if (handler)
                handler->prompt(raw);
        });
    });
}

void ZREndSessionPromptHandler::prompt(int raw)
{
    const auto action = static_cast<ZREndMobileResponsesAction>(raw);
    const bool atService = m_webService.sessionRunning();
    const QString message = atService
        ? tr("Are you sure you want to end this session?", "alert message text")
        : tr("Are you sure you want to end this simulated session?", "alert message text");
    const int answer = ZRAlertHandler::showAlert(tr("End Session", "alert title text"), message,
                                                 {tr("End Session", "button text"), tr("Cancel", "button text")});
    if (answer != 0) {
        m_center.post(kNotificationEndSessionCancelled);
        return;
    }
    ZRLogger::sharedLogger().log(atService ? QStringLiteral("Ending the session") : QStringLiteral("Ending the simulated session"),
                                 kSource, 1);
    switch (action) {
    case ZREndMobileResponsesAction::endFreestand:
        m_center.post(kNotificationEndSessionFreestand);
        return;
    case ZREndMobileResponsesAction::signOut:
        m_webService.endSession([] { Dispatch::main().async([] { ZRSignInController::signOut(); }); });
        return;
    case ZREndMobileResponsesAction::quit:
        m_webService.endSession([] { Dispatch::main().async([] { QCoreApplication::quit(); }); });
        return;
    case ZREndMobileResponsesAction::endSession:
        m_webService.endSession({});
        return;
    }
}
