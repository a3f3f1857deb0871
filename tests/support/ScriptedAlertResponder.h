#pragma once

#include "ZKAlert/ZRAlertResponder.h"

#include <QList>

// Answers every alert with a set button index and keeps what was asked. Installs itself as
// the alert handler's responder while it lives. Answers at once, unless told to hold the
// answers back: the alerts then stay up until answerHeld().
class ScriptedAlertResponder final : public ZRAlertResponder
{
public:
    struct Alert {
        QString title;
        QString message;
        QStringList buttons;
    };

    explicit ScriptedAlertResponder(int answer = 0);
    ~ScriptedAlertResponder() override;
    ScriptedAlertResponder(const ScriptedAlertResponder&) = delete;
    ScriptedAlertResponder& operator=(const ScriptedAlertResponder&) = delete;

    void respond(const QString& title, const QString& message, const QStringList& buttons,
                 Completion completion) override;

    const QList<Alert>& alerts() const { return m_alerts; }

    // Later alerts wait unanswered.
    void holdAnswers();
    qsizetype heldCount() const { return m_held.size(); }
    // Answers the alerts held so far, oldest first, with the set index, and answers at once again.
    void answerHeld();

private:
    int m_answer;
    bool m_holding = false;
    QList<Alert> m_alerts;
    QList<Completion> m_held;
};
