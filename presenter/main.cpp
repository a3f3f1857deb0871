#include "AppDelegate.h"
#include "AppKit/ApplicationStart.h"
#include "PresenterServices.h"
#include "PresenterStoryboards.h"

int main(int argc, char** argv)
{
    ApplicationStart start(argc, argv, QStringLiteral("Corvina"));
    registerPresenterStoryboards();
    PresenterServices services(PresenterServices::processWide());
    AppDelegate& delegate = services.appDelegate();
    return start.run(
        delegate, [&delegate] { delegate.terminateOnSignal(); },
        [&delegate] { delegate.applicationDidFinishLaunching(); });
}
