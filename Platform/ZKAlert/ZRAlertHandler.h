#pragma once

#include "ZKAlert/ZRAlertResponder.h"

#include <QString>
#include <QStringList>

// Alerts, answered by the responder installed for the moment (a test's), else by the program's
// default (its alert window). Nothing waits for an alert: the answer comes through a completion,
// so the code that follows an alert goes into it, and an object that may be gone by then is
// reached through a handle it tests first. Every alert is framed by kNotificationShowingModalAlert
// and kNotificationHideModalAlert on the default centre. Links no widgets. Call on the main thread.
class ZRAlertHandler
{
public:
    using Completion = ZRAlertResponder::Completion;

    static constexpr int kNoButton = -1;

    // An alert whose answer nobody needs.
    static void showAlert(const QString& title, const QString& message);
    // Completion gets the index of the button clicked (kNoButton when nothing answers alerts),
    // after kNotificationHideModalAlert.
    static void showAlert(const QString& title, const QString& message, const QStringList& buttons,
                          Completion completion);

    // Alerts go to responder instead of the default until it is replaced; null restores the default.
    static void setResponder(ZRAlertResponder* responder);
    // What answers alerts when no responder is installed; null for nothing.
    static void setDefaultResponder(ZRAlertResponder* responder);
};
