#include "AppDelegate.h"
#include "ZRGlobalPaths.h"
#include "ZRMainStoryboard.h"
#include "ZRSettingsStoryboard.h"
#include "ZRSoftwareUpdateStoryboard.h"
#include "ZRTerminationSignals.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Corvina for PowerPoint"));
    // Closing the toolbar window asks the delegate, which may refuse.
    application.setQuitOnLastWindowClosed(false);
    registerMainStoryboard();
    registerSettingsStoryboard();
    registerSoftwareUpdateStoryboard(ZRGlobalPaths::softwareUpdatePath());

    AppDelegate delegate;
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &delegate, [&delegate](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            delegate.applicationDidBecomeActive();
        else
            delegate.applicationDidResignActive();
    });
    forwardTerminationSignals([&delegate] { delegate.terminate(); });
    QTimer::singleShot(0, &delegate, [&delegate] { delegate.applicationDidFinishLaunching(); });
    return application.exec();
}
