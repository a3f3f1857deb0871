#include "ZKAlert/ZRAlertHandler.h"

#include "Foundation/NotificationCenter.h"
#include "ZKAlert/ZKAlertNotifications.h"
#include "ZKAlert/ZRAlertResponder.h"

#include <atomic>

namespace {

std::atomic<ZRAlertResponder*> installedResponder = nullptr;
std::atomic<ZRAlertResponder*> defaultResponder = nullptr;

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
    if (!responder)
        responder = defaultResponder.load();
    const int answer = responder ? responder->respond(title, message, buttons) : kNoButton;
    center.post(kNotificationHideModalAlert);
    return answer;
}

void ZRAlertHandler::setResponder(ZRAlertResponder* responder)
{
    installedResponder = responder;
}

void ZRAlertHandler::setDefaultResponder(ZRAlertResponder* responder)
{
    defaultResponder = responder;
}
