#pragma once

#include "AppDelegate.h"
#include "Dashboard/ZRDashboardViewController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Freestand/ZRFreestandViewController.h"
#include "Marketing/ZRMarketingViewController.h"
#include "ZKServices/ZRSharedPlatformServices.h"

#include <QImage>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AlertWindowResponder;
class QMXLauncher;
class ZRMobileResponsesWebServiceProtocol;
class WorkerDispatchQueue;
class ZREndSessionPromptHandler;
class ZRVelaWebServiceProtocol;

// The presenter's composition root, made on the main thread once per run (by main.cpp, and by
// the tests' fixture over their own doubles). It makes, in this order: the alert window, the
// polling session, the end-session prompt, the application delegate, the "Main" storyboard with
// the dashboard, its marketing page and the PowerPoint-disabled window, and the "Freestand"
// storyboard with the strip; it ends them in reverse.
class PresenterServices
{
public:
    // What the presenter builds on: process-wide in the program, the test's own in tests. Every
    // field is needed.
    struct Platform : ZRSharedPlatformServices {
        ZRMobileResponsesWebServiceProtocol* mobileResponses = nullptr;
        // Ends sessions at the service when the presenter confirms the end prompt.
        ZRVelaWebServiceProtocol* webService = nullptr;
        // "<application support>/Halcyra/Corvina".
        QString dataFolder;
        // The folder of the presenter's executable, which holds the companion's.
        QString programFolder;
        QString version;
        std::function<bool()> powerPointInstalled;
        // Loads the server regions, then signs in automatically with no cookies.
        std::function<void()> setupRegionsAndSignIn;
        // Hides the presenter's windows.
        std::function<void()> hideApplication;
        // A picture of the screen under a top-level window, for hot-spot questions.
        std::function<std::optional<QImage>(QWidget* view)> screenshot;
    };

    static inline const QString kFeedbackPageGroup = QStringLiteral("Presenter");
    static inline const QString kFeedbackPageKey = QStringLiteral("FeedbackPageAddress");
    static inline const QString kDefaultFeedbackPageAddress =
        QStringLiteral("https://feedback.halcyra.example/velamax");

    // The process-wide services of the program.
    static Platform processWide();

    explicit PresenterServices(Platform platform);
    ~PresenterServices();
    PresenterServices(const PresenterServices&) = delete;
    PresenterServices& operator=(const PresenterServices&) = delete;

    const Platform& platform() const { return m_platform; }
    ZRFreestandPollingSession& pollingSession() { return *m_pollingSession; }
    AppDelegate& appDelegate() { return *m_appDelegate; }

    std::unique_ptr<QMXLauncher> makeLauncher();

private:
    AppDelegate::Services appDelegateServices();
    ZRDashboardViewController::Services dashboardServices();
    ZRMarketingViewController::Services marketingServices();
    ZRFreestandViewController::Services freestandServices();

    Platform m_platform;
    std::unique_ptr<AlertWindowResponder> m_alertWindow;
    std::shared_ptr<ZRFreestandPollingSession> m_pollingSession;
    std::unique_ptr<ZREndSessionPromptHandler> m_endSessionPrompt;
    // Draws the strip's charts; its threads end with the composition root, and with them what
    // the drawing kept per thread.
    std::unique_ptr<WorkerDispatchQueue> m_chartDrawing;
    std::unique_ptr<AppDelegate> m_appDelegate;
};
