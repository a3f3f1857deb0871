#include "AppDelegate.h"
#include "Foundation/ZRTerminationSignals.h"
#include "PresenterServices.h"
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
    application.setApplicationName(QStringLiteral("Corvina"));
    // Closing the main window asks the delegate, which may refuse.
    application.setQuitOnLastWindowClosed(false);
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(ZRGlobalPaths::softwareUpdatePath());
    registerSignInStoryboard();
    registerMobileResponsesStoryboard();
    registerPollingWindowsStoryboards();

    PresenterServices services(PresenterServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    forwardTerminationSignals([&delegate] { delegate.terminate(); });
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
