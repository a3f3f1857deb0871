#include "support/ScriptedAlertResponder.h"

#include "ZKAlert/ZRAlertHandler.h"

ScriptedAlertResponder::ScriptedAlertResponder(int answer)
    : m_answer(answer)
{
    ZRAlertHandler::setResponder(this);
}

ScriptedAlertResponder::~ScriptedAlertResponder()
{
    ZRAlertHandler::setResponder(nullptr);
}

int ScriptedAlertResponder::respond(const QString& title, const QString& message, const QStringList& buttons)
{
    m_alerts.append({title, message, buttons});
    return m_answer;
}
