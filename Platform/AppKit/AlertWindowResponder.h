#pragma once

#include "ZKAlert/ZRAlertResponder.h"

// Answers alerts with the modal alert window: what a program installs as the alert handler's
// default. Main thread.
class AlertWindowResponder final : public ZRAlertResponder
{
public:
    void respond(const QString& title, const QString& message, const QStringList& buttons,
                 Completion completion) override;
};
