/*
 * Takes the alert handler's place for the user: each alert is recorded, then its completion is
 * called with the fixed answer or queued while answers are held.
 */
#include "support/ScriptedAlertResponder.h"

#include "ZKAlert/ZRAlertHandler.h"

#include <utility>

ScriptedAlertResponder::ScriptedAlertResponder(int answer)
    : m_answer(answer)
{
    ZRAlertHandler::setResponder(this);
}

ScriptedAlertResponder::~ScriptedAlertResponder()
{
    // Leaves no responder rather than an earlier one, so the lifetimes of two such objects should
    // not overlap.
    ZRAlertHandler::setResponder(nullptr);
}

void ScriptedAlertResponder::respond(const QString& title, const QString& message, const QStringList& buttons,
                                     Completion completion)
{
    m_alerts.append({title, message, buttons});
    if (m_holding)
        m_held.append(std::move(completion));
    else
        completion(m_answer);
}

void ScriptedAlertResponder::holdAnswers()
{
    m_holding = true;
}

void ScriptedAlertResponder::answerHeld()
{
    m_holding = false;
    // Holding is off and the list moved out before the first completion runs, so one that raises
    // another alert is answered at once and does not change the list being walked.
    const QList<Completion> held = std::exchange(m_held, {});
    for (const Completion& completion : held)
        completion(m_answer);
}
