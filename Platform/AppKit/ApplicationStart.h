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
    // Names the application, then registers the program's storyboards; before anything that reads
    // the application's folders or settings, and before the program's composition root is made.
    ApplicationStart(QApplication& application, const QString& name, const std::function<void()>& registerStoryboards);

    // Hands the system's termination signals to onSignal and runs didFinishLaunching on the event
    // loop's first turn (not once delegate is gone).
    void launch(QObject& delegate, std::function<void()> onSignal, std::function<void()> didFinishLaunching);
};
