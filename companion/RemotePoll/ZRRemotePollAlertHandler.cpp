/*
 * Turns receiver reports into alerts and one reconnect window. Each report is queued to the main
 * thread by onMain(), so the window pointer is changed there. The window calls back as its
 * delegate when the user retries or closes it, and dropAlertController() then lets it go.
 */
#include "RemotePoll/ZRRemotePollAlertHandler.h"

#include "Foundation/Dispatch.h"
#include "RemotePoll/ZRRemotePollAlertWindowController.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKRemotePoll/ZRRemotePollController.h"

#include <QLabel>
#include <QPointer>

ZRRemotePollAlertHandler::ZRRemotePollAlertHandler(ZRRemotePollController& controller)
    : m_controller(controller)
{
}

ZRRemotePollAlertHandler::~ZRRemotePollAlertHandler()
{
    // Detached first, so the window cannot call back into a handler that is being destroyed.
    if (m_remotePollAlertController)
        m_remotePollAlertController->setDelegate(nullptr);
    delete m_remotePollAlertController;
}

void ZRRemotePollAlertHandler::remotePollExited()
{
    onMain([](ZRRemotePollAlertHandler&) {
        ZRAlertHandler::showAlert(QStringLiteral("Corvina"),
                                  tr("Clicker support has been disconnected.", "disconnected message"),
                                  {tr("Close", "button text")}, {});
    });
}

void ZRRemotePollAlertHandler::displayError(const QString& message)
{
    onMain([message](ZRRemotePollAlertHandler&) { ZRAlertHandler::showAlert(QStringLiteral("Corvina"), message); });
}

void ZRRemotePollAlertHandler::mobileResponsesConnectionError()
{
    onMain([](ZRRemotePollAlertHandler& handler) {
        // A second failure while the window is open reuses it, which also enables Retry again.
        if (handler.m_remotePollAlertController) {
            handler.m_remotePollAlertController->showReconnectFailed();
            return;
        }
        handler.m_remotePollAlertController = new ZRRemotePollAlertWindowController;
        handler.m_remotePollAlertController->setDelegate(&handler);
        // The message first, so the window opens at the size that shows it.
        handler.m_remotePollAlertController->label()->setText(tr(
            "Clicker support has been disconnected. Do you want to reconnect?", "mobile responses disconnect message"));
        handler.m_remotePollAlertController->show();
    });
}

void ZRRemotePollAlertHandler::remotePollAlertRetryClicked()
{
    // True leaves the window open in its busy state; a later connection error brings it back
    // through showReconnectFailed().
    if (m_controller.reconnect())
        return;
    if (m_remotePollAlertController)
        m_remotePollAlertController->closeWindow();
    // Does nothing if closing the window has already come back through remotePollAlertClosed() and
    // cleared the pointer.
    dropAlertController();
}

void ZRRemotePollAlertHandler::remotePollAlertClosed()
{
    dropAlertController();
}

void ZRRemotePollAlertHandler::onMain(std::function<void(ZRRemotePollAlertHandler&)> work)
{
    // The QPointer becomes null once the handler is destroyed, so work still queued at that point
    // is skipped.
    Dispatch::main().async([handler = QPointer<ZRRemotePollAlertHandler>(this), work = std::move(work)] {
        if (handler)
            work(*handler);
    });
}

void ZRRemotePollAlertHandler::dropAlertController()
{
    if (!m_remotePollAlertController)
        return;
    // Clearing the delegate stops further callbacks during the time before the deferred deletion
    // runs.
    m_remotePollAlertController->setDelegate(nullptr);
    // It may be inside its own close handling.
    m_remotePollAlertController->deleteLater();
    m_remotePollAlertController = nullptr;
}
