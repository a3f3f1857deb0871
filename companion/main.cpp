/*
 * Builds the application and its services, ties the delegate to activation changes, launches it,
 * runs the event loop and stops the services before returning the loop's status.
 */
#include "AppDelegate.h"
#include "AppKit/ApplicationStart.h"
#include "CompanionServices.h"
#include "ZKServices/ZRPlatformStoryboards.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Locals are destroyed in reverse order, so the services go first and the QApplication last.
    QApplication application(argc, argv);
    ApplicationStart start(application, QStringLiteral("Corvina for PowerPoint"), registerPlatformStoryboards);
    CompanionServices services(CompanionServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    // Inactive, hidden and suspended all count as resigning, so applicationDidResignActive can run
    // several times in a row.
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             delegate.applicationDidBecomeActive();
                         else
                             delegate.applicationDidResignActive();
                     });
    start.launch(
        delegate, [&delegate] { delegate.terminate(); }, [&delegate] { delegate.applicationDidFinishLaunching(); });
    const int status = application.exec();
    // However the event loop ended, nothing calls in from another thread once the services end.
    services.stop();
    return status;
}
