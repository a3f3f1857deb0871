#include "AppDelegate.h"
#include "Foundation/ZRTerminationSignals.h"
#include "PresenterServices.h"
#include "PresenterStoryboards.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Corvina"));
    // Closing the main window asks the delegate, which may refuse.
    application.setQuitOnLastWindowClosed(false);
    registerPresenterStoryboards();

    PresenterServices services(PresenterServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    forwardTerminationSignals([&delegate] { delegate.terminateOnSignal(); });
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
