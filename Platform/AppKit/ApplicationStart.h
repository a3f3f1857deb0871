#pragma once

#include <QString>

#include <functional>

class QApplication;
class QObject;

// A program's start over its application object. Closing the last window does not quit: the
// delegate decides. The event loop itself is main()'s.
class ApplicationStart
{
public:
    // Names the application; before anything that reads its folders or settings.
    ApplicationStart(QApplication& application, const QString& name);

    // Hands the system's termination signals to onSignal and runs didFinishLaunching on the event
    // loop's first turn (not once delegate is gone).
    void launch(QObject& delegate, std::function<void()> onSignal, std::function<void()> didFinishLaunching);
};
