#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/ObserverToken.h"
#include "Freestand/ZRFreestandCountdown.h"
#include "Freestand/ZROptionsMenuControllerDelegate.h"
#include "Freestand/ZRQuestionMenuControllerDelegate.h"
#include "ZKRemotePoll/ZRRemotePollControllerDelegate.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class NotificationCenter;
class Notification;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class StoryboardSegue;
class WindowController;
class ZRAnalyticsReporter;
class ZRButtonHoverCell;
class ZRFreestandPollingButtonCell;
class ZRLecternContentContainerViewController;
class ZRLecternFooterViewController;
class ZRLoggerProtocol;
class ZRMobileResponsesWebServiceProtocol;
class ZROptionsMenuController;
class ZRQuestionMenuController;
class ZRProgressBarView;
class ZRQuestion;
class ZRRemotePollController;
class ZRSettingsController;
class ZRSimulatedPolling;
class ZRVelaPollingSession;

// The Freestand strip: the floating bar from which the presenter polls questions made on the
// spot over any application, watches the response count, runs a countdown of its own, shows
// the chart, opens the side windows and ends the session. It reaches the polling engine only
// through its session. Main thread, apart from the notifications handled in place and the
// response-count thread.
class ZRFreestandViewController : public ViewController,
                                  public ZROptionsMenuControllerDelegate,
                                  public ZRQuestionMenuControllerDelegate,
                                  public ZRRemotePollControllerDelegate
{
    Q_OBJECT

public:
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        NotificationCenter* center = nullptr;
        ZRSettingsController* settings = nullptr;
        std::shared_ptr<ZRVelaPollingSession> session;
        ZRSimulatedPolling* simulatedPolling = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        ZRMobileResponsesWebServiceProtocol* mobileResponses = nullptr;
        // The options menu's feedback item opens it with openURL.
        QString feedbackPageAddress;
        std::function<bool(const QUrl&)> openURL;
        // A web polling session runs.
        std::function<bool()> sessionRunning;
        // The chart area's content container; without it the chart area says there are no results.
        std::function<std::unique_ptr<ZRLecternContentContainerViewController>()> makeContentContainer;
        // A picture of the screen under the strip's top-level window, or none.
        std::function<std::optional<QImage>(QWidget* view)> screenshot;
        std::chrono::milliseconds countdownInterval{1000};
        std::chrono::milliseconds responseCountInterval{100};
        // How long the window system gets to take the strip off the screen before a capture.
        std::chrono::milliseconds captureSettleTime{150};
    };

    explicit ZRFreestandViewController(Services services, QWidget* parent = nullptr);
    ~ZRFreestandViewController() override;

    // Places the strip's window: where it was saved, when that lies on a screen, otherwise at the
    // top centre of the screen.
    void placeWindow();

    void notificationCallback(const Notification& notification);

    // Polling flow.
    void togglePolling();
    void openPolling(const std::shared_ptr<ZRQuestion>& withQuestion) override;
    void captureHotSpotQuestion() override;
    void setChartVisible(bool visible);
    void endSession();
    void hideWindows();

    // Countdown.
    void handleCountdownChange(QObject* sender);
    void startStopProgressTimer();
    void updateProgressCountdownTimer();

    // Layout.
    void shrink();
    void expand();
    bool expanded() const;

    // Options menu.
    void showChatWindow() override;
    void showParticipantsWindow() override;
    void showResponsesWindow() override;
    void toggleAnonymous() override;
    void showJoinInformationWindow() override;
    void showPreferences() override;
    void showClickerSettings();

    // Clicker controller, on any thread.
    void remotePollExited() override;
    void mobileResponsesConnectionError() override;
    void displayError(const QString& message) override;

    bool anonymousEnabled() const { return m_anonymousEnabled; }
    bool chartVisible() const { return m_chartVisible; }
    // The question the chart area shows; none while it shows no results.
    std::shared_ptr<ZRQuestion> chartQuestion() const { return m_chartQuestion; }
    int progressCountdownSeconds() const { return m_countdown.seconds(); }
    bool countdownRunning() const;
    bool responseCountThreadRunning() const;
    WindowController* settingsWindowController() const { return m_settingsWindowController.get(); }
    WindowController* windowControllerParticipant() const { return m_windowControllerParticipant.get(); }
    WindowController* windowControllerChat() const { return m_windowControllerChat.get(); }
    WindowController* windowControllerResponses() const { return m_windowControllerResponses.get(); }
    WindowController* windowControllerJoinInfo() const { return m_windowControllerJoinInfo.get(); }
    QMenu* menuOptions() const { return m_menuOptions.get(); }
    QMenu* menuQuestions() const { return m_menuQuestions.get(); }
    QAction* menuItemAnonymous() const;
    ZRQuestionMenuController* controllerQuestionMenu() const { return m_controllerQuestionMenu.get(); }
    ZROptionsMenuController* controllerOptionsMenu() const { return m_controllerOptionsMenu.get(); }
    ZRLecternFooterViewController* footerViewController() const { return m_footerViewController; }
    ZRLecternContentContainerViewController* lecternContentContainerViewController() const;

protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;
    void prepare(const StoryboardSegue& segue, QObject* sender) override;

private:
    void buildView();
    void buildMenus();
    void setupAppearance();
    void addQuestionAndOpenPolling(const std::shared_ptr<ZRQuestion>& question);
    void handleOpenPollingResult(bool success, const std::shared_ptr<ZRQuestion>& question);
    void reportQuestionOpened(const std::shared_ptr<ZRQuestion>& question);
    void setPollingControlsBusy(bool busy);
    void showOpenPollingState();
    void showClosePollingState();
    void pollingClosedUpdate();
    void showChartArea();
    void refreshChartContent();
    void showQuestionInChart(const std::shared_ptr<ZRQuestion>& question);
    void clearChart();
    void tearDownSession();
    void endSessionFromService();

    // Takes the strip and its side windows off the screen, lets the window system settle, runs
    // work and shows them again.
    void withWindowsHidden(std::function<void()> work);

    void startResponseCountThread();
    void stopResponseCountThread();
    void runResponseCountThread(const std::stop_token& stop, quint64 generation);
    void showResponseCount(quint64 generation, int count);

    void resetCountdown();
    void setCountdownControlsEnabled(bool enabled);
    void updateCountdownImage();
    void startCountdownTimer();
    void stopCountdownTimer();
    void updateCountdownLabel();
    int countdownSetting() const;

    void updateReceiverState();
    void showErrorAlert(const QString& message);
    void showClickerDisconnectedAlert();
    void showSideWindow(WindowController* controller);
    QList<QWidget*> sideWindows() const;
    bool hasAttachedSheet() const;
    void relayout();
    // Runs work on the main thread: now when already there, else queued.
    void onMain(std::function<void()> work);

    Services m_services;
    ZRFreestandCountdown m_countdown;
    QTimer* m_progressCountdownTimer = nullptr;
    bool m_anonymousEnabled = false;
    bool m_chartVisible = false;
    bool m_sessionEnded = false;
    std::shared_ptr<ZRQuestion> m_chartQuestion;

    std::unique_ptr<WindowController> m_windowControllerParticipant;
    std::unique_ptr<WindowController> m_windowControllerChat;
    std::unique_ptr<WindowController> m_windowControllerResponses;
    std::unique_ptr<WindowController> m_windowControllerJoinInfo;
    std::unique_ptr<WindowController> m_settingsWindowController;
    std::unique_ptr<WindowController> m_connectionPreferencesWindowController;
    std::unique_ptr<QMenu> m_menuOptions;
    std::unique_ptr<QMenu> m_menuQuestions;
    std::unique_ptr<ZRQuestionMenuController> m_controllerQuestionMenu;
    std::unique_ptr<ZROptionsMenuController> m_controllerOptionsMenu;
    ZRLecternFooterViewController* m_footerViewController = nullptr;
    QPointer<ZRLecternContentContainerViewController> m_lecternContentContainerViewController;

    QWidget* m_customViewTopBarHolder = nullptr;
    QWidget* m_containerViewGraphHolder = nullptr;
    QWidget* m_customViewHolderOpenClosePollingButtons = nullptr;
    QWidget* m_countdownView = nullptr;
    QWidget* m_lecternSessionInfoView = nullptr;
    QWidget* m_lecternFooterView = nullptr;
    QLabel* m_labelResponseValue = nullptr;
    QLabel* m_labelResponseAnonymousHeading = nullptr;
    QLabel* m_lblProgressCountdown = nullptr;
    QLabel* m_imgProgressCountdown = nullptr;
    ZRProgressBarView* m_countdownProgressView = nullptr;
    ZRButtonHoverCell* m_receiverButton = nullptr;
    ZRFreestandPollingButtonCell* m_btnOutletOpenClosePolling = nullptr;
    ZRFreestandPollingButtonCell* m_btnOutletOpenClosePollingWithOptions = nullptr;
    QPushButton* m_btnOutletShrink = nullptr;
    QPushButton* m_btnOutletExpand = nullptr;
    QPushButton* m_btnOutletShowChart = nullptr;
    QPushButton* m_btnOutletOptions = nullptr;
    QPushButton* m_btnOutletEnd = nullptr;
    QPushButton* m_btnOutletDecrementCountdown = nullptr;
    QPushButton* m_btnOutletIncrementCountdown = nullptr;
    QPushButton* m_btnProgressCountdown = nullptr;

    // The response-count thread of the open poll; a tick of an earlier generation is dropped.
    mutable std::mutex m_countThreadMutex;
    std::jthread m_countThread;
    std::atomic<quint64> m_countGeneration = 0;

    LifetimeGuard m_lifetime;
    // Last: the observers unregister before anything they call is gone.
    std::vector<ObserverToken> m_observers;
};
