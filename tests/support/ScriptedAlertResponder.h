#pragma once

#include "ZKAlert/ZRAlertResponder.h"

#include <QList>

// Answers every alert with a set button index and keeps what was asked. Installs itself as
// the alert handler's responder while it lives.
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

    int respond(const QString& title, const QString& message, const QStringList& buttons) override;

    const QList<Alert>& alerts() const { return m_alerts; }

private:
    int m_answer;
    QList<Alert> m_alerts;
};
