#pragma once

#include "AppDelegate.h"
#include "AppKit/ZRMainWindowController.h"
#include "Dashboard/ZRDashboardViewController.h"
#include "PresenterServices.h"
#include "support/PresenterTestPlatform.h"
#include "support/ScriptedAlertResponder.h"

#include <QWidget>

#include <functional>
#include <memory>

// The presenter's composition root over the test platform, with the storyboards the program
// registers and alerts answered by a script. Freestand's window is the program's own strip, or a
// plain stand-in window that is there only when a test asks.
class PresenterFixture
{
public:
    enum class Strip { standIn, real };

    // adjust changes the test platform's services before the root is made on them.
    explicit PresenterFixture(Strip strip = Strip::standIn,
                              const std::function<void(PresenterServices::Platform&)>& adjust = {});
    ~PresenterFixture();

    void start();
    AppDelegate& delegate() { return services->appDelegate(); }
    QWidget* mainWindow()
    {
        return delegate().mainWindowController() ? delegate().mainWindowController()->window() : nullptr;
    }
    ZRDashboardViewController* dashboard();
    // Sign-in and session windows are top-level widgets of their own.
    static QWidget* shownTopLevel(const QString& childName);
    void click(const QString& name, QWidget* in = nullptr);
    static void clickIn(QWidget* root, const QString& name);
    // From the dashboard in mainWindow: Freestand, an offline sign-in when the sign-in window
    // asks for one, then a simulated session. The strip's window, or null.
    static QWidget* startSimulatedSession(QWidget* mainWindow);

    // While set, the storyboard "Freestand" gives a window.
    static void setFreestandWindowAvailable(bool available);

    PresenterTestPlatform platform;
    ScriptedAlertResponder alerts;
    std::unique_ptr<PresenterServices> services;
};
