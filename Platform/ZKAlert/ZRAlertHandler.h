#pragma once

#include <QString>
#include <QStringList>

class ZRAlertResponder;

// Modal alerts, answered by the responder installed for the moment (a test's), else by the
// program's default (its alert window). Every alert is framed by kNotificationShowingModalAlert
// and kNotificationHideModalAlert on the default centre. Links no widgets. Call on the main thread.
class ZRAlertHandler
{
public:
    static constexpr int kNoButton = -1;

    static void showAlert(const QString& title, const QString& message);
    // The index of the button clicked; kNoButton when nothing answers alerts.
    static int showAlert(const QString& title, const QString& message, const QStringList& buttons);

    // Alerts go to responder instead of the default until it is replaced; null restores the default.
    static void setResponder(ZRAlertResponder* responder);
    // What answers alerts when no responder is installed; null for nothing.
    static void setDefaultResponder(ZRAlertResponder* responder);
};
