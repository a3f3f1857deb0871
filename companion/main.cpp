#include "AppDelegate.h"
#include "CompanionServices.h"
#include "Foundation/ZRTerminationSignals.h"
#include "ZKDataObjects/ZRGlobalPaths.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdateStoryboard.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Corvina for PowerPoint"));
    // Closing the toolbar window asks the delegate, which may refuse.
    application.setQuitOnLastWindowClosed(false);
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(ZRGlobalPaths::softwareUpdatePath());
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
    registerPollingWindowsStoryboards();

    CompanionServices services(CompanionServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             delegate.applicationDidBecomeActive();
                         else
                             delegate.applicationDidResignActive();
                     });
    forwardTerminationSignals([&delegate] { delegate.terminate(); });
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    const int status = application.exec();
    // However the event loop ended, nothing calls in from another thread once the services end.
    services.stop();
    return status;
}
