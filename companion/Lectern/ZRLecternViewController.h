#pragma once

#include "AppKit/ViewController.h"
#include "Foundation/LifetimeGuard.h"
#include "Foundation/NotificationName.h"
#include "Foundation/ObserverToken.h"
#include "Lectern/ZRCustomQuestionDelegate.h"
#include "PowerPoint Setup/ZRSlideInfo.h"
#include "ZKDataObjects/ZRCustomQuestion.h"
#include "ZKWebService/ZRParticipantLeaderResponse.h"
#include "ZKWebService/ZRServiceError.h"
#include "ZKWebService/ZRTeamLeaderResponse.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class CustomNSButtonCell;
class NotificationCenter;
class Notification;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QScreen;
class WindowController;
class ZRAnalyticsReporter;
class ZRAvatarService;
class ZRCustomQuestionWindowController;
class ZRFileSystemProtocol;
class ZRImageDownloaderProtocol;
class ZRLecternSelectionButtonCell;
class ZRLoggerProtocol;
class ZRMobileResponsesWebServiceProtocol;
class ZRPollingLabel;
class ZRPowerPointPollingSession;
class ZRPowerPointProxy;
class ZRQuestion;
class ZRRemotePollController;
class ZRSettingsController;
class ZRVelaWebServiceProtocol;

// Posted on the strip's centre when the result navigation shown should load its page again.
inline const NotificationName<void> kNotificationReloadResultsNavigation{QStringLiteral("ZRReloadResultsNavigation")};

// The floating control strip of the slide show: opens and closes polling on the current slide,
// shows the live response count, follows the slide show (information, question, leader and join
// slides, the presenter's remote, chat), adds leader, team, join and custom-question slides, and
// opens the four side windows. It carries the countdown, connection and result navigation panels.
//
// Threads: the notification dispatcher runs on the posting thread (an add-in thread, the
// session's, the receiver's); controls are touched only on the main queue. The response count
// is read by a thread of its own while polling is open.
class ZRLecternViewController : public ViewController, public ZRCustomQuestionDelegate
{
    Q_OBJECT

public:
    // Set by the composition root (or a test). Every pointer is needed.
    struct Services {
        ZRPowerPointPollingSession* session = nullptr;
        ZRPowerPointProxy* proxy = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAnalyticsReporter* analytics = nullptr;
        NotificationCenter* center = nullptr;
        ZRLoggerProtocol* logger = nullptr;
        ZRFileSystemProtocol* fileSystem = nullptr;
        ZRVelaWebServiceProtocol* webService = nullptr;
        ZRMobileResponsesWebServiceProtocol* mobileResponses = nullptr;
        ZRRemotePollController* remotePoll = nullptr;
        ZRAvatarService* avatars = nullptr;
        // Used on the main thread only.
        ZRImageDownloaderProtocol* imageDownloader = nullptr;
        // A presenter is signed in.
        std::function<bool()> signedIn;
        // Folders of the pictures PowerPoint reads.
        QString hotSpotImagesFolder;
        QString hotSpotImportImagesFolder;
        QString avatarFolder;
        QString joinInfoFolder;
        // How long the polling buttons wait for the add-in's answer to a current-slide request.
        std::chrono::milliseconds slideInfoTimeout{10000};
    };

    // How a failed opening is reported to the presenter.
    enum class OpenFailure { imageTooLarge, uploadFailed, other };

    static constexpr std::chrono::milliseconds kCountInterval{100};
    static constexpr std::chrono::milliseconds kSlideWait{500};
    static constexpr std::chrono::milliseconds kAutomaticOpeningDelay{1500};
    static constexpr std::chrono::milliseconds kRefreshDelay{300};
    static constexpr int kSideWindowLevel = 9;

    explicit ZRLecternViewController(Services services, QWidget* parent = nullptr);
    ~ZRLecternViewController() override;

    // Outlets.
    QMenu* addSlideMenu() const { return m_addSlideMenu; }
    QAction* menuItemCustom() const { return m_menuItemCustom; }
    QAction* menuItemRecent() const { return m_menuItemRecent; }
    QAction* menuItemParticipantLeaders() const { return m_menuItemParticipantLeaders; }
    QAction* menuItemTeamLeaders() const { return m_menuItemTeamLeaders; }
    QAction* menuItemTeamRanking() const { return m_menuItemTeamRanking; }
    QAction* menuItemJoinSlide() const { return m_menuItemJoinSlide; }
    CustomNSButtonCell* pollingButton() const { return m_pollingButton; }
    CustomNSButtonCell* repollButton() const { return m_repollButton; }
    CustomNSButtonCell* addSlideButton() const { return m_addSlideButton; }
    QLabel* responseCountLabel() const { return m_responseCountLabel; }
    QLabel* responseImageView() const { return m_responseImageView; }
    ZRPollingLabel* pollingStatusLabel() const { return m_pollingStatusLabel; }
    QWidget* resultsNavigationView() const { return m_resultsNavigationView; }
    ZRLecternSelectionButtonCell* responsesButton() const { return m_responsesButton; }
    ZRLecternSelectionButtonCell* joinCodeButton() const { return m_joinCodeButton; }
    ZRLecternSelectionButtonCell* usersButton() const { return m_usersButton; }
    ZRLecternSelectionButtonCell* chatButton() const { return m_chatButton; }
    ViewController* countdownViewController() const { return m_countdown; }
    ViewController* connectionInfoViewController() const { return m_connectionInfo; }

    // Side windows and state; main thread.
    WindowController* responsesWindow() const { return m_responsesWindow; }
    WindowController* participantWindow() const { return m_participantWindow; }
    WindowController* chatWindow() const { return m_chatWindow; }
    WindowController* joinCodePopupWindow() const { return m_joinCodePopupWindow; }
    ZRCustomQuestionWindowController* customQuestionWindowController() const;
    int unreadChatCount() const { return m_unreadChatCount; }
    // The unread messages counted before the strip was shown (by the toolbar).
    void setUnreadChatCount(int count);
    std::optional<QPoint> joinCodeWindowPosition() const { return m_joinCodeWindowPosition; }
    const std::optional<QList<ZRCustomQuestion>>& customQuestions() const { return m_customQuestions; }
    // The response-count thread runs.
    bool countThreadRunning() const;

    // Polling control.
    void buttonClicked(QObject* sender);
    void togglePolling(bool displayErrorOnFailure);
    // Main thread or the thread that posted the add-in's answer.
    void openPolling(const ZRSlideInfo& withSlideInfo, bool displayErrorOnFailure);
    static OpenFailure classifyOpenFailure(const std::optional<ZRServiceError>& error);
    // Where the strip's window goes: the saved frame when a screen's area holds it wholly and it
    // has the window's width, else the window's size at the top-right corner of the primary area.
    static QRect placedFrame(const QRect& current, const QRect& saved, const QList<QRect>& screenAreas,
                             const std::optional<QRect>& primaryArea);

    // Slide-show events; any thread.
    void notificationCallback(const Notification& notification);
    // Main thread.
    void openInfoSlidePolling();
    void showResultsNavigationView();
    void reportSlideOpen(const std::optional<ZRSlideInfo>& slide, const std::shared_ptr<ZRQuestion>& question);
    static QString questionOpenedKind(const ZRQuestion& question);

    // Slides added from the strip; main thread.
    void addParticipantLeaderSlide();
    void addTeamLeaderSlide();
    void addTeamRankingSlide();
    QStringList getAnimalURLs(int count);
    void addJoinInfoSlide();
    void updateJoinInfoSlides(const std::shared_ptr<ZRQuestion>& question);
    void insertCustomQuestion(std::shared_ptr<ZRQuestion> question) override;
    void setCustomQuestionWindowController(ZRCustomQuestionWindowController* controller) override;
    void addCustomQuestion(const ZRCustomQuestion& customQuestion);
    void updateRecentCustomQuestionMenu();
    // The posting thread of a leader slide's event; never the main thread.
    void loadParticipantLeadersData(const std::shared_ptr<ZRQuestion>& question);
    void loadTeamLeadersData(const std::shared_ptr<ZRQuestion>& question);
    ZRParticipantLeaderResponse loadParticipantLeadersImage(ZRParticipantLeaderResponse response);
    ZRTeamLeaderResponse loadTeamLeadersImage(ZRTeamLeaderResponse response);
    // A file name made of an outside text: none unless it is only letters, digits, '.', '_' and '-'.
    static std::optional<QString> safeFileName(const QString& text);

    // Side windows and menus; main thread.
    void menuItemClicked(QAction* sender);
    void showResponses();
    void showParticipants();
    void showChat();
    void showJoinInformation();
    QPoint positionToBottomRight() const;
    static QPoint bottomRightOrigin(const QRect& availableArea, int windowWidth);
    void updateButtonsState();
    void windowWillClose(QWidget* window);
    void windowDidMove(QWidget* window);

protected:
    // Binds and shows a side window opened by a segue of the strip's scene.
    void prepare(const StoryboardSegue& segue, QObject* sender) override;
    void viewDidLoad() override;
    void viewDidAppear() override;
    void viewDidDisappear() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildView();
    void commonInit();
    // Runs work on the main queue while the strip exists.
    void onMain(std::function<void(ZRLecternViewController&)> work);
    void onMainAfter(std::chrono::milliseconds delay, std::function<void(ZRLecternViewController&)> work);
    // Waits on this thread; false when the strip is going away meanwhile.
    bool pause(std::chrono::milliseconds duration);
    void setPollingButtonsEnabled(bool enabled);
    void requestCurrentSlide();
    void prepareHotSpotImage(const std::shared_ptr<ZRQuestion>& question);
    void openingFinished(const ZRSlideInfo& slide, bool displayErrorOnFailure, bool success,
                         const std::optional<ZRServiceError>& error);
    void startCountThread();
    void stopCountThread();
    void showOpenedLook();
    void showClosedLook();
    void setWindowVisible(bool visible);

    void slideInfoReceived(const ZRSlideInfo& slide);
    void slideWithoutPolling();
    void slideShown(const ZRSlideInfo& slide);
    void leaderOrJoinSlideShown(const std::shared_ptr<ZRQuestion>& question);
    void presenterMessage(quint8 messageType);
    void chatMessageReceived();
    void closeSideWindows();

    void refreshTaskPaneLater();
    bool writePicture(const QImage& image, const QString& path);
    void hideAllLeaders(const QString& guid);
    void updateResultsIndex(const QString& guid);
    void hideResultsNavigationView();
    std::optional<QByteArray> download(const QUrl& url);

    void addSlideClicked();
    void sideWindowClicked(ZRLecternSelectionButtonCell* button);
    void tintResponsesIcon();
    void clearChatBadge();
    void showSideWindow(QPointer<WindowController>& field, const QString& storyboard);
    void bindSideWindow(WindowController* controller, bool delegate);
    void closeWindow(WindowController* controller);
    std::shared_ptr<class ZRVelaPollingSession> sharedSession() const;

    Services m_services;

    QMenu* m_addSlideMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_menuItemCustom = nullptr;
    QAction* m_menuItemRecent = nullptr;
    QAction* m_menuItemParticipantLeaders = nullptr;
    QAction* m_menuItemTeamLeaders = nullptr;
    QAction* m_menuItemTeamRanking = nullptr;
    QAction* m_menuItemJoinSlide = nullptr;
    CustomNSButtonCell* m_pollingButton = nullptr;
    CustomNSButtonCell* m_repollButton = nullptr;
    CustomNSButtonCell* m_addSlideButton = nullptr;
    QLabel* m_responseCountLabel = nullptr;
    QLabel* m_responseImageView = nullptr;
    ZRPollingLabel* m_pollingStatusLabel = nullptr;
    QWidget* m_resultsNavigationView = nullptr;
    ZRLecternSelectionButtonCell* m_responsesButton = nullptr;
    ZRLecternSelectionButtonCell* m_joinCodeButton = nullptr;
    ZRLecternSelectionButtonCell* m_usersButton = nullptr;
    ZRLecternSelectionButtonCell* m_chatButton = nullptr;
    ViewController* m_countdown = nullptr;
    ViewController* m_connectionInfo = nullptr;

    std::unique_ptr<ZRCustomQuestionWindowController> m_customQuestionWindowController;
    std::optional<QList<ZRCustomQuestion>> m_customQuestions;
    QPointer<WindowController> m_responsesWindow;
    QPointer<WindowController> m_participantWindow;
    QPointer<WindowController> m_chatWindow;
    QPointer<WindowController> m_joinCodePopupWindow;
    int m_unreadChatCount = 0;
    std::optional<QPoint> m_joinCodeWindowPosition;

    // The current-slide request the polling buttons wait for; 0 for none.
    std::atomic<quint64> m_pendingSlideRequest = 0;
    std::atomic<quint64> m_lastSlideRequest = 0;

    // The response-count thread and the poll it counts for; a tick of an earlier poll is dropped.
    mutable std::mutex m_countMutex;
    std::jthread m_countThread;
    std::atomic<quint64> m_countGeneration = 0;

    // Ends the waits of the posting threads when the strip goes away.
    struct Waits {
        std::mutex mutex;
        std::condition_variable ended;
        bool cancelled = false;
    };
    std::shared_ptr<Waits> m_waits = std::make_shared<Waits>();

    LifetimeGuard m_lifetime;
    std::vector<ObserverToken> m_observers;
};
