#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// A program's application object and its start. Closing the last window does not quit: the
// delegate decides. Made first in main(), before anything that needs the application.
class ApplicationStart
{
public:
    ApplicationStart(int& argc, char** argv, const QString& name);

    QApplication& application() { return m_application; }

    // Hands the system's termination signals to onSignal, runs didFinishLaunching on the event
    // loop's first turn (not once delegate is gone), and returns the loop's status when it ends.
    int run(QObject& delegate, std::function<void()> onSignal, std::function<void()> didFinishLaunching);

private:
    QApplication m_application;
};
