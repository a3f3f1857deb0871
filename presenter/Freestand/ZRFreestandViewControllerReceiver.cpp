/*
 * Shows on the receiver button whether clicker support is enabled, and turns clicker and service
 * errors into alerts. The error entry points queue their work on the main queue with a lifetime
 * handle, so they return before the alert appears and do nothing if the strip has gone by then.
 * The alerts all end in showErrorAlert.
 */
#include "Freestand/ZRFreestandViewController.h"

#include "Foundation/Dispatch.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRButtonHoverCell.h"
#include "ZKUI/ZRIconEngine.h"

// Receiver.

void ZRFreestandViewController::updateReceiverState()
{
    const bool enabled = m_services.settings->softwareSettings().clickerSupportEnabled();
    const QString name = enabled ? QStringLiteral("ic_receiver") : QStringLiteral("ic_receiver_disabled");
    m_receiverButton->setIcon(ZRIconEngine::icon(name, ZRNamedColors::customTextColor()));
    // Keeps the icon's name readable on the button, as the icon itself does not offer it.
    m_receiverButton->setProperty("imageName", name);
    m_receiverButton->setToolTip(tr("Clicker settings", "receiver button tool tip"));
}

void ZRFreestandViewController::remotePollExited()
{
    Dispatch::main().async([strip = m_lifetime.handle(this)] {
        if (ZRFreestandViewController* alive = strip.alive())
            alive->showClickerDisconnectedAlert();
    });
}

void ZRFreestandViewController::mobileResponsesConnectionError()
{
    // A lost connection takes the same path as an ended remote poll, so the user sees the same
    // message.
    remotePollExited();
}

void ZRFreestandViewController::displayError(const QString& message)
{
    Dispatch::main().async([strip = m_lifetime.handle(this), message] {
        if (ZRFreestandViewController* alive = strip.alive())
            alive->showErrorAlert(message);
    });
}

void ZRFreestandViewController::showClickerDisconnectedAlert()
{
    showErrorAlert(tr("Clicker support has been disconnected.", "disconnected message"));
}

void ZRFreestandViewController::showErrorAlert(const QString& message)
{
    ZRAlertHandler::showAlert(kAppName.toString(), message, {tr("Close", "button text")}, {});
}
