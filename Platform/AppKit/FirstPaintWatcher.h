#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;
class QWindow;

// Runs work once on the main thread, just after a shown window's first paint: when the window
// is first exposed (its paint happens while the expose is delivered), or after the time-out
// when it is not exposed by then, such as a window hidden at once. Destroying the watcher
// drops work that has not run.
class FirstPaintWatcher final : public QObject
{
public:
    // window must have been shown.
    FirstPaintWatcher(QWidget& window, std::chrono::milliseconds timeOut, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fire();

    QPointer<QWindow> m_window;
    std::function<void()> m_work;
    QTimer m_timeOut;
    bool m_fired = false;
};
