/*
 * Makes the main window and watches its events, so that a close must first pass
 * m_terminationRequest.
 */
#include "ZRMainWindowController.h"

#include "ZKDataObjects/ZRProductConstants.h"

#include <QCloseEvent>
#include <QMainWindow>

ZRMainWindowController::ZRMainWindowController(QObject* parent)
    : WindowController(new QMainWindow, parent)
{
    window()->setObjectName(QStringLiteral("mainWindow"));
    window()->setWindowTitle(kAppName.toString());
    window()->installEventFilter(this);
}

bool ZRMainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window() || event->type() != QEvent::Close)
        return WindowController::eventFilter(watched, event);
    // With no callback set, the window just closes. On a refusal, returning true also keeps the
    // event from the window's own handler.
    if (m_terminationRequest && !m_terminationRequest()) {
        event->ignore();
        return true;
    }
    return false;
}
