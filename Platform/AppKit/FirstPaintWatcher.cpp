/*
 * Runs a piece of work once, after a window is first exposed or when a time-out passes, whichever
 * comes first. Both paths meet in fire.
 */
#include "AppKit/FirstPaintWatcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstPaintWatcher::FirstPaintWatcher(QWidget& window, std::chrono::milliseconds timeOut, std::function<void()> work)
    : m_window(window.windowHandle())
    , m_work(std::move(work))
{
    m_timeOut.setSingleShot(true);
    connect(&m_timeOut, &QTimer::timeout, this, &FirstPaintWatcher::fire);
    // An exposed window may send no further expose event, so waiting for one could last the whole
    // time-out.
    if (m_window && m_window->isExposed()) {
        fire();
        return;
    }
    if (m_window)
        m_window->installEventFilter(this);
    // Without a window handle, only this timer starts the work.
    m_timeOut.start(timeOut);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
        fire();
    // The event is only observed; false lets the window handle it.
    return false;
}

void FirstPaintWatcher::fire()
{
    if (m_fired)
        return;
    m_fired = true;
    m_timeOut.stop();
    if (m_window)
        m_window->removeEventFilter(this);
    // Queued, so the paint that the expose brings has been done when the work runs.
    // The work may end the watcher.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Held in a local, the function survives if the work deletes the watcher.
            const std::function<void()> work = std::move(m_work);
            work();
        },
        Qt::QueuedConnection);
}
