#include "AppDelegate.h"
#include "AppKit/ApplicationStart.h"
#include "CompanionServices.h"
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"
#include "ZKServices/ZRPlatformStoryboards.h"

int main(int argc, char** argv)
{
    ApplicationStart start(argc, argv, QStringLiteral("Corvina for PowerPoint"));
    registerPlatformStoryboards();
    registerPollingWindowsStoryboards();
    CompanionServices services(CompanionServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    QObject::connect(&start.application(), &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             delegate.applicationDidBecomeActive();
                         else
                             delegate.applicationDidResignActive();
                     });
    const int status = start.run(
        delegate, [&delegate] { delegate.terminate(); }, [&delegate] { delegate.applicationDidFinishLaunching(); });
    // However the event loop ended, nothing calls in from another thread once the services end.
    services.stop();
    return status;
}
