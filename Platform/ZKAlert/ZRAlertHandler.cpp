#include "ZRAlertHandler.h"

#include "ZRAlertResponder.h"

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
    if (ZRAlertResponder* responder = installedResponder.load())
        return responder->respond(title, message, buttons);
    if (ZRAlertResponder* responder = defaultResponder.load())
        return responder->respond(title, message, buttons);
    return kNoButton;
}

void ZRAlertHandler::setResponder(ZRAlertResponder* responder)
{
    installedResponder = responder;
}

void ZRAlertHandler::setDefaultResponder(ZRAlertResponder* responder)
{
    defaultResponder = responder;
}
