#pragma once

#include <QString>
#include <QStringList>

class ZRAlertResponder;

// Modal alerts. Call on the main thread. Every alert is framed by kNotificationShowingModalAlert
// and kNotificationHideModalAlert on the default centre.
class ZRAlertHandler
{
public:
    static void showAlert(const QString& title, const QString& message);
    // The index of the button clicked.
    static int showAlert(const QString& title, const QString& message, const QStringList& buttons);

    // Alerts go to responder instead of a window until it is replaced; null restores the window.
    static void setResponder(ZRAlertResponder* responder);
};
