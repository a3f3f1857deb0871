/*
 * Hosts the toolbar's main window and makes closing it depend on the application's consent. The
 * controller filters the window's events, and a close event goes through only if the termination
 * request agrees or none is set.
 */
#include "Main Window/ZRMainWindowController.h"

#include "ZKDataObjects/ZRProductConstants.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

ZRMainWindowController::ZRMainWindowController(QObject* parent)
    : WindowController(new QMainWindow, parent)
{
    window()->setWindowTitle(kAppName.toString());
    // The toolbar opens at the top-left of the visible screen; PowerPoint's window goes below it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window()->move(screen->availableGeometry().topLeft());
    window()->installEventFilter(this);
}

bool ZRMainWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window() || event->type() != QEvent::Close)
        return WindowController::eventFilter(watched, event);
    // Taking the focus away first lets a field that commits on losing focus do so before the quit
    // is decided.
    if (QWidget* focus = window()->focusWidget())
        focus->clearFocus();
    if (m_terminationRequest && !m_terminationRequest()) {
        // Ignoring the event keeps the window open, and returning true stops it from reaching the
        // window's own close handling.
        event->ignore();
        return true;
    }
    return false;
}
