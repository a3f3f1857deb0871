#include "ZKUI/ZRModalWindowController.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

ZRModalWindowController::ZRModalWindowController(QWidget* window, QObject* parent)
    : WindowController(window, parent)
{
    if (this->window())
        this->window()->installEventFilter(this);
}

ZRModalWindowController::~ZRModalWindowController()
{
    stopModal();
}

void ZRModalWindowController::show()
{
    if (!window())
        return;
    window()->setWindowModality(Qt::ApplicationModal);
    showWindow();
}

void ZRModalWindowController::runModal()
{
    if (!window() || m_modalLoop)
        return;
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    QTimer::singleShot(0, this, &ZRModalWindowController::modalRunStarted);
    loop.exec();
    m_modalLoop = nullptr;
}

void ZRModalWindowController::stopModal()
{
    if (m_modalLoop)
        m_modalLoop->quit();
}

bool ZRModalWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Hide)
        stopModal();
    return WindowController::eventFilter(watched, event);
}
