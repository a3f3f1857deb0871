/*
 * Builds the main window and filters its events, so that a close request can be refused before the
 * window handles it.
 */
#include "AppKit/ZRMainWindowController.h"

#include "ZKDataObjects/ZRProductConstants.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

ZRMainWindowController::ZRMainWindowController(Opening opening, QObject* parent)
    : WindowController(new QMainWindow, parent)
{
    window()->setObjectName(QStringLiteral("mainWindow"));
    window()->setWindowTitle(kAppName.toString());
    if (opening == Opening::atTopLeftOfScreen) {
        // move() sets WA_Moved, which keeps showWindow() from centring the window.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window()->move(screen->availableGeometry().topLeft());
    }
    window()->installEventFilter(this);
}

bool ZRMainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window() || event->type() != QEvent::Close)
        return WindowController::eventFilter(watched, event);
    // Focus goes first, so an editor that commits on losing it has done so before the request
    // runs.
    if (QWidget* focus = window()->focusWidget())
        focus->clearFocus();
    // Without a request set, closing simply goes ahead.
    if (m_terminationRequest && !m_terminationRequest()) {
        event->ignore();
        return true;
    }
    return false;
}
