/*
 * Frames each alert with a showing and a hiding notification and passes it to the installed
 * responder, else to the default one. The answer comes back through a wrapper that posts the
 * hiding notification before it calls the completion.
 */
#include "ZKAlert/ZRAlertHandler.h"

#include "Foundation/NotificationCenter.h"
#include "ZKAlert/ZKAlertNotifications.h"

#include <atomic>
#include <utility>

namespace {

std::atomic<ZRAlertResponder*> installedResponder = nullptr;
std::atomic<ZRAlertResponder*> defaultResponder = nullptr;

} // namespace

void ZRAlertHandler::showAlert(const QString& title, const QString& message)
{
    showAlert(title, message, {}, [](int) {});
}

void ZRAlertHandler::showAlert(const QString& title, const QString& message, const QStringList& buttons,
                               Completion completion)
{
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post(kNotificationShowingModalAlert);
    // With the hiding notification posted first, a completion that shows another alert starts a
    // new frame rather than nesting in this one.
    auto answered = [&center, completion = std::move(completion)](int button) {
        center.post(kNotificationHideModalAlert);
        if (completion)
            completion(button);
    };
    ZRAlertResponder* responder = installedResponder.load();
    if (!responder)
        responder = defaultResponder.load();
    // With no responder the completion runs before showAlert() returns, with kNoButton.
    if (responder)
        responder->respond(title, message, buttons, std::move(answered));
    else
        answered(kNoButton);
}

void ZRAlertHandler::setResponder(ZRAlertResponder* responder)
{
    installedResponder = responder;
}

void ZRAlertHandler::setDefaultResponder(ZRAlertResponder* responder)
{
    defaultResponder = responder;
}
