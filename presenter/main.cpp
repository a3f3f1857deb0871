/*
 * Sets up the application in dependency order, then hands control to the event loop. Locals are
 * destroyed in reverse, so the services go before the start helper and QApplication.
 */
#include "AppDelegate.h"
#include "AppKit/ApplicationStart.h"
#include "PresenterServices.h"
#include "PresenterStoryboards.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ApplicationStart start(application, QStringLiteral("Corvina"), registerPresenterStoryboards);
    PresenterServices services(PresenterServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    start.launch(
        delegate, [&delegate] { delegate.terminateOnSignal(); },
        [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
