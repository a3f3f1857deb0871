#pragma once

#include "Foundation/NotificationCenter.h"

#include <QObject>

#include <functional>

class ZRVelaWebServiceProtocol;

// Answers kNotificationEndSessionPrompt (stand-in of the mobile-responses framework's end
// prompt), on the main queue. While a session runs at the service it asks the presenter,
// through ZRAlertHandler, whether to end it: declined posts kNotificationEndSessionCancelled;
// confirmed ends the session at the service, then finishes by the action. A simulated session
// (none at the service) was already ended by the presenter's own choice, so it finishes at
// once. Finishing: the Freestand end posts kNotificationEndSessionFreestand, sign-out signs
// out, quit quits the application, ending does nothing more. The program makes one and keeps
// it while it runs.
class ZREndSessionPromptHandler : public QObject
{
    Q_OBJECT

public:
    ZREndSessionPromptHandler(NotificationCenter& center, ZRVelaWebServiceProtocol& webService,
                              QObject* parent = nullptr);

    // Asks the presenter whether to end the running session; confirmed gets the answer.
    static void askToEnd(std::function<void(bool confirmed)> confirmed);

private:
    void prompt(int action);
    // The presenter's answer to the end prompt for action.
    void answered(int action, bool confirmed);
    void finish(int action);

    NotificationCenter& m_center;
    ZRVelaWebServiceProtocol& m_webService;
    ObserverToken m_token;
};
