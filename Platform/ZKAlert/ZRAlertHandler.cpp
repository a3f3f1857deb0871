#include "ZRAlertHandler.h"

#include "Alert.h"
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
    if (ZRAlertResponder* responder = installedResponder.load())
        return responder->respond(title, message, buttons);
    return Alert{title, message, buttons}.runModal();
}

void ZRAlertHandler::setResponder(ZRAlertResponder* responder)
{
    installedResponder = responder;
}
