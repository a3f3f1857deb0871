#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/ObserverToken.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AppDelegate;
class NotificationCenter;
class Notification;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;
class QMXLauncher;
class WindowController;
class ZRAccountInfo;
class ZRAccountServerWebService;
class ZRAnalyticsReporter;
class ZRCrashReporter;
class ZRGatewayAPIWebServiceProtocol;
class ZRLoggerProtocol;
class ZRMobileResponsesWebServiceProtocol;
class ZRRemotePollController;
class ZRSelectRegionWindowController;
class ZRSettingsController;
class ZRSoftwareUpdater;
class ZRVelaPollingSession;
struct ZRServerProduct;

// The presenter's start page, the content of the main window: version, PowerPoint presence, the
// signed-in presenter, the clicker receiver, and the buttons that sign in or out, open the
// settings, the results menu and the web pages, start the PowerPoint companion and start
// Freestand polling. It coordinates sign-in and the Freestand session's beginning and end from
// the notifications it observes. Main thread, apart from the notifications handled in place.
class ZRDashboardViewController : public ViewController
{
    Q_OBJECT

public:
    static inline const QString kFreestandStoryboardName = QStringLiteral("Freestand");
    static constexpr int kMiddleSectionHeightWithPowerPoint = 255;
    static constexpr int kMiddleSectionHeightWithoutPowerPoint = 291;

    // What the dashboard works with, set by the composition root (or a test); every pointer is
    // needed except appDelegate, without which the steps that need it are skipped.
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        NotificationCenter* center = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAccountInfo* accountInfo = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRCrashReporter* crashReporter = nullptr;
        ZRMobileResponsesWebServiceProtocol* mobileResponses = nullptr;
        ZRGatewayAPIWebServiceProtocol* gateway = nullptr;
        ZRAccountServerWebService* accountServer = nullptr;
        ZRVelaPollingSession* pollingSession = nullptr;
        AppDelegate* appDelegate = nullptr;
        std::function<bool()> powerPointInstalled;
        // A web polling session runs.
        std::function<bool()> sessionRunning;
        // Hands an address to the default browser or mail program.
        std::function<bool(const QUrl&)> openURL;
        // Makes the companion launcher, once.
        std::function<std::unique_ptr<QMXLauncher>()> makeLauncher;
        // Ends the lost connection of a mobile-responses session.
        std::function<void()> handleLostConnection;
        QString feedbackPageAddress;
        QString softwareUpdateFolder;
        QString version;
    };

    explicit ZRDashboardViewController(Services services, QWidget* parent = nullptr);
    ~ZRDashboardViewController() override;

    // The marketing page below the buttons; the dashboard takes it.
    void embedMarketingPage(QWidget* page);

    void buttonClicked(QObject* sender);
    void notificationCallback(const Notification& notification);

    bool launchFreestandAfterSignIn() const { return m_launchFreestandAfterSignIn; }
    QMenu* resultsMenu() const { return m_resultsMenu.get(); }
    int middleSectionHeight() const;
    WindowController* signInWindowController() const { return m_signInWindowController.get(); }
    WindowController* mobileResponsesWindowController() const { return m_mobileResponsesWindowController.get(); }
    WindowController* freestandWindowController() const { return m_freestandWindowController.get(); }
    QMXLauncher* qmxLauncher() const { return m_qmxLauncher.get(); }

    void rebuildResultsMenu();
    void resultsMenuItemClicked(QAction* menuItem);
    void resultsSessionMenuItemClicked(QAction* menuItem);

protected:
    void viewDidLoad() override;
    void viewDidAppear() override;

private:
    void buildView();
    void updatePowerPointLabel();
    void signInPath(const Notification& notification, bool interactive);
    void handleSignIn();
    void showSignIn();
    void updateSignInState(bool signedIn);
    void applySignInState(bool signedIn);
    void updateReceiverState();
    void startPowerPoint();
    void startFreestand();
    void launchFreestandIfRequested(bool interactive);
    // Each answers whether its window is shown.
    bool showMobileResponses();
    bool showFreestandWindow();
    void mobileResponsesSessionCreated();
    void simulatedSessionStarted();
    void endFreestandSession();
    void connectionCancelled();
    void preferencesRequested();
    void showPreferences();
    void showConnectionPreferences();
    void showResultsMenu();
    void openProfilePage();
    void openFeedbackPage();
    void openSignedPage(const QString& address);
    void checkForUpdateAfterSignIn(bool interactive);
    void showUpdateWindow();
    void showUpdateAvailable(const std::optional<ZRServerProduct>& availableUpdate);
    void bringDashboardToFront();
    bool isSignedIn() const;
    // Runs work on the main thread: now when already there, else queued.
    void onMain(std::function<void()> work);

    Services m_services;
    bool m_launchFreestandAfterSignIn = false;
    std::unique_ptr<WindowController> m_signInWindowController;
    std::unique_ptr<QMXLauncher> m_qmxLauncher;
    std::unique_ptr<WindowController> m_freestandWindowController;
    std::unique_ptr<WindowController> m_mobileResponsesWindowController;
    std::unique_ptr<WindowController> m_settingsWindowController;
    std::unique_ptr<WindowController> m_connectionPreferencesWindowController;
    std::unique_ptr<ZRSelectRegionWindowController> m_regionWindowController;
    std::unique_ptr<ZRSoftwareUpdater> m_softwareUpdater;
    std::unique_ptr<WindowController> m_updateWindowController;
    std::unique_ptr<WindowController> m_powerPointDisabledWindowController;
    std::unique_ptr<QMenu> m_resultsMenu;

    QWidget* m_headerView = nullptr;
    QLabel* m_versionLabel = nullptr;
    QWidget* m_contentBackgroundView = nullptr;
    QWidget* m_userView = nullptr;
    QPushButton* m_userButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_userImageView = nullptr;
    QWidget* m_userProfileView = nullptr;
    QLabel* m_powerPointLabel = nullptr;
    QPushButton* m_signInButton = nullptr;
    QPushButton* m_feedbackButton = nullptr;
    QPushButton* m_resultsButton = nullptr;
    QPushButton* m_receiverButton = nullptr;
    QPushButton* m_startPowerPointButton = nullptr;
    QPushButton* m_startFreestandButton = nullptr;
    QPushButton* m_powerPointDisabledButton = nullptr;
    QPushButton* m_settingsButton = nullptr;
    QWidget* m_middleSection = nullptr;
    QVBoxLayout* m_marketingLayout = nullptr;

    // Last: the observers unregister before anything they call is gone.
    std::vector<ObserverToken> m_observers;
};
