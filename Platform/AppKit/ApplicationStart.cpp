/*
 * Sets up the application object before the event loop runs, then schedules the delegate's launch
 * work.
 */
#include "ApplicationStart.h"

#include "Foundation/ZRTerminationSignals.h"

#include <QApplication>
#include <QTimer>

ApplicationStart::ApplicationStart(QApplication& application, const QString& name,
                                   const std::function<void()>& registerStoryboards)
{
    application.setApplicationName(name);
    application.setQuitOnLastWindowClosed(false);
    registerStoryboards();
}

void ApplicationStart::launch(QObject& delegate, std::function<void()> onSignal,
                              std::function<void()> didFinishLaunching)
{
    forwardTerminationSignals(std::move(onSignal));
    // The zero timer needs a running event loop, so launch returns before didFinishLaunching
    // begins.
    QTimer::singleShot(0, &delegate, std::move(didFinishLaunching));
}
