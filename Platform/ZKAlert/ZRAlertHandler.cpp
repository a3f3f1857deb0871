#include "ZRAlertHandler.h"

#include "Alert.h"
#include "NotificationCenter.h"
#include "ZKAlertNotifications.h"
#include "ZRAlertResponder.h"

#include <atomic>

namespace {

std::atomic<ZRAlertResponder*> installedResponder = nullptr;

} // namespace

void ZRAlertHandler::showAlert(const QString& title, const QString& message)
{
    showAlert(title, message, {});
}

int ZRAlertHandler::showAlert(const QString& title, const QString& message, const QStringList& buttons)
{
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post(kNotificationShowingModalAlert);
    ZRAlertResponder* responder = installedResponder.load();
    const int answer = responder ? responder->respond(title, message, buttons) : Alert{title, message, buttons}.runModal();
    center.post(kNotificationHideModalAlert);
    return answer;
}

void ZRAlertHandler::setResponder(ZRAlertResponder* responder)
{
    installedResponder = responder;
}
