#pragma once

#include "NotificationCenter.h"

#include <QObject>

class ZRVelaWebServiceProtocol;

// Answers kNotificationEndSessionPrompt (stand-in of the mobile-responses framework's end
// prompt): on the main queue it asks the presenter, through ZRAlertHandler, whether to end the
// session (a simulated one when no session runs at the service). Confirmed, by the action:
// Freestand end posts kNotificationEndSessionFreestand; sign-out and quit end the service
// session, then sign out or quit the application; ending ends the service session. Declined:
// kNotificationEndSessionCancelled. The program makes one and keeps it while it runs.
class ZREndSessionPromptHandler : public QObject
{
    Q_OBJECT

public:
    ZREndSessionPromptHandler(NotificationCenter& center, ZRVelaWebServiceProtocol& webService, QObject* parent = nullptr);

private:
    void prompt(int action);

    NotificationCenter& m_center;
    ZRVelaWebServiceProtocol& m_webService;
    ObserverToken m_token;
};
