/*
 * Ties a window and its content to the controller's lifetime. Both are held through QPointer, so
 * either may be deleted elsewhere and later calls see null. The content becomes a child of the
 * window and goes with it.
 */
#include "AppKit/WindowController.h"

#include "AppKit/ViewController.h"
#include "AppKit/WindowPlacement.h"

#include <QMainWindow>
#include <QVBoxLayout>

WindowController::WindowController(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window ? window : new QWidget)
{
}

WindowController::~WindowController()
{
    delete m_window.data();
}

void WindowController::setContentViewController(ViewController* controller)
{
    if (controller == m_contentViewController)
        return;
    // Deleted before the new view goes in; Qt takes a destroyed widget out of its layout or
    // central place by itself.
    delete m_contentViewController.data();
    m_contentViewController = controller;
    if (!controller || !m_window)
        return;
    if (auto* mainWindow = qobject_cast<QMainWindow*>(m_window.data())) {
        mainWindow->setCentralWidget(controller->view());
    } else {
        if (!m_window->layout())
            (new QVBoxLayout(m_window))->setContentsMargins(0, 0, 0, 0);
        m_window->layout()->addWidget(controller->view());
    }
    // Read after view() has loaded the controller, so a title set in viewDidLoad() counts; an
    // empty one leaves the window's title alone.
    if (!controller->windowTitle().isEmpty())
        m_window->setWindowTitle(controller->windowTitle());
}

void WindowController::showWindow()
{
    if (!m_window)
        return;
    // A window opens where it belongs once; afterwards it stays where the presenter put it.
    if (!m_window->isVisible() && !m_window->testAttribute(Qt::WA_Moved))
        WindowPlacement::center(m_window);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void WindowController::close()
{
    if (m_window)
        m_window->close();
}
