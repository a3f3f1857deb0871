#pragma once

#include "AppKit/ViewController.h"
#include "AppKit/WindowController.h"
#include "Foundation/ObserverToken.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NotificationCenter;
class Notification;
class QAction;
class QMenu;
class ZRAccountInfo;
class ZRAccountServerWebService;
class ZRAnalyticsReporter;
class ZRAvatarService;
class ZRCrashReporter;
class ZRCustomBox;
class ZRFileSystemProtocol;
class ZRGatewayAPIWebServiceProtocol;
class ZRLoggerProtocol;
class ZRPowerPointProxy;
class ZRProgressDisplayProtocol;
class ZRQuestion;
class ZRRemotePollController;
class ZRRibbonButtonCell;
class ZRSelectRegionWindowController;
class ZRSettingsController;
class ZRSimulatedPolling;
class ZRVelaPollingSession;
class ZRVelaWebServiceProtocol;
enum class ZRSettingsTab;

// The companion's main window content: one ribbon of buttons from which the presenter signs in
// and out, shows the question options, refreshes the slides, starts and ends a session, starts
// the slide show, opens the settings, the web pages and the side windows, adds slides and opens
// course results. During a slide show its window hides in favour of the strip of the storyboard
// "Lectern". Main thread; notifications may arrive on any thread and hop here.
class ZRToolbarViewController : public ViewController
{
    Q_OBJECT

public:
    enum class ZRPollingModeTag { livePolling = 0, simulatedPolling = 1 };

    // The add-slide menu's tags.
    enum SlideTag {
        multipleChoiceTag = 0,
        shortAnswerTag = 1,
        numericResponseTag = 2,
        wordCloudTag = 3,
        hotSpotTag = 4,
        multipleSelectTag = 5,
        trueFalseTag = 6,
        joinInformationTag = 7,
        participantLeadersTag = 8,
        teamLeadersTag = 9,
        teamRankingTag = 10,
    };

    static inline const QString kLecternStoryboardName = QStringLiteral("Lectern");
    static inline const QString kLecternWindowIdentifier = QStringLiteral("lecternWindowController");
    static constexpr int kAfterInsertRefreshDelayMs = 300;
    static constexpr int kAvatarSize = 35;
    static constexpr double kCaptionScale = 0.85;

    // What the toolbar works with, set by the composition root (or a test); every pointer is needed.
    struct Services {
        ZRLoggerProtocol* logger = nullptr;
        NotificationCenter* center = nullptr;
        ZRSettingsController* settings = nullptr;
        ZRAccountInfo* accountInfo = nullptr;
        ZRPowerPointProxy* proxy = nullptr;
        // The shared polling session; the side windows hold it too.
        std::shared_ptr<ZRVelaPollingSession> pollingSession;
        ZRProgressDisplayProtocol* progressDisplay = nullptr;
        ZRVelaWebServiceProtocol* webService = nullptr;
        ZRSimulatedPolling* simulatedPolling = nullptr;
        ZRRemotePollController* remotePollController = nullptr;
        ZRAnalyticsReporter* analyticsReporter = nullptr;
        ZRCrashReporter* crashReporter = nullptr;
        ZRGatewayAPIWebServiceProtocol* gateway = nullptr;
        ZRAccountServerWebService* accountServer = nullptr;
        ZRFileSystemProtocol* fileSystem = nullptr;
        ZRAvatarService* avatars = nullptr;
        // Hands an address to the default browser or mail program.
        std::function<bool(const QUrl&)> openURL;
        // Ends the lost connection of a mobile-responses session.
        std::function<void()> handleLostConnection;
        // Brings the companion to the front, ignoring other applications.
        std::function<void()> activateApplication;
        // Opens the open panel of a picture over parent and returns; completion gets the chosen
        // file, or none, when the panel closes, and never runs once parent is gone.
        std::function<void(QWidget* parent, const QStringList& fileTypes,
                           std::function<void(const std::optional<QString>& chosen)> completion)>
            chooseImageFile;
        // The application's own pictures by name ("join-session-phone-image", "ic_channel_big",
        // "animal1", ...); a null image for a name it does not have.
        std::function<QImage(const QString& imageName)> applicationImage;
        // Folders: join-slide pictures, leader placeholders, converted hot-spot pictures.
        QString joinImagesFolder;
        QString avatarFolder;
        QString hotSpotImportFolder;
    };

    explicit ZRToolbarViewController(Services services, QWidget* parent = nullptr);
    ~ZRToolbarViewController() override;

    // The names the toolbar observes, in the order it registers them.
    static QStringList observedNotificationNames();

    void notificationCallback(const Notification& notification);
    void buttonClicked(QObject* sender);
    void addSlideMenuClicked(QAction* menuItem);
    void resultsMenuItemClicked(QAction* menuItem);
    // Opens the settings window modally; with no tab on its first page.
    void showPreferences(const std::optional<ZRSettingsTab>& withSelectedTab);
    void updateResultsMenuCourses();
    // The avatar-folder paths of "animal1.png" to "animal<count>.png", writing missing files first.
    QStringList getAnimalURLs(int count);

    ZRPollingModeTag pollingMode() const { return m_pollingMode; }
    int unreadChatCount() const { return m_unreadChatCount; }
    bool showMobileResponsesAfterSignIn() const { return m_showMobileResponsesAfterSignIn; }
    WindowController* lecternWindowController() const { return m_lecternWindowController.get(); }
    WindowController* signInWindowController() const { return m_signInWindowController.get(); }
    WindowController* mobileResponsesWindowController() const { return m_mobileResponsesWindowController.get(); }
    WindowController* participantsWindowController() const { return m_participantsWindowController; }
    WindowController* responsesWindowController() const { return m_responsesWindowController; }
    WindowController* chatWindowController() const { return m_chatWindowController; }
    QMenu* menuQuestions() const { return m_menuQuestions; }
    QMenu* resultsMenu() const { return m_resultsMenu; }

protected:
    // The segues it connects: "showParticipantWindow", "showResponsesWindow" and "showChatWindow"
    // open the side windows, which this binds to the session and shows; "showHelp" opens the
    // support page.
    void prepare(const StoryboardSegue& segue, QObject* sender) override;
    void viewDidLoad() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildView();
    void connectSegues();
    // A side-window button: a second click brings the open window forward.
    void sideWindowClicked(const QString& identifier, QObject* sender);
    // The field of a side-window segue; null for another identifier.
    QPointer<WindowController>* sideWindowField(const QString& identifier);
    void viewWillAppear();
    void showSignIn();
    void updateButtonStates();
    void showMobileResponses();
    void updateUIForSessionEnded();
    void handleSignIn();
    bool simulatedSessionRunning() const;
    // Signing out ends a simulated session first, once the presenter agrees.
    void endSimulatedSessionBeforeSignOut();
    void updateReceiverState();
    void showConnectionPreferences();
    void updateJoinInfoSlides();
    void refreshSlides();
    // Asks the presenter first; the end itself follows the answer.
    void endSession();
    void endSessionConfirmed();
    void openSignedPage(const QString& address);
    void openPage(const QString& address);
    // Opens the address in the browser, or says that none could be started and gives the address.
    void openInBrowser(const QUrl& url);
    void clearChatBadge();
    bool isSignedIn() const;
    bool chatWindowOpen() const;

    // Reactions to the notifications.
    void signedIn();
    void signedOut();
    void refreshFinished();
    void slideShowStarted();
    void slideShowEnded();
    void sessionConnected(bool simulated);
    void backToPowerPoint();
    void sessionCreated();
    void chatMessageReceived();
    void showUnreadChatCount(int count);
    void teamCreated(const Notification& notification);
    void renderJoinInfoSlides();

    // The slide builders.
    void insertQuestionSlide(int tag);
    void insertHotSpotSlide();
    void insertHotSpotSlide(const std::optional<QString>& chosen);
    void insertJoinInfoSlide();
    void insertParticipantLeaderSlide();
    void insertTeamSlide(int tag);
    void scheduleAfterInsertRefresh();
    std::optional<QString> validatedHotSpotImage(const QString& chosenPath);
    // Writes an application image as PNG to path; false when it cannot.
    static bool writeImage(const QImage& image, const QString& path);
    // Files a newer insert replaced, removed once the newer one is in its slide.
    static void removeFiles(const QStringList& paths);

    Services m_services;
    std::unique_ptr<WindowController> m_signInWindowController;
    std::unique_ptr<WindowController> m_lecternWindowController;
    std::unique_ptr<WindowController> m_mobileResponsesWindowController;
    std::unique_ptr<WindowController> m_settingsWindowController;
    std::unique_ptr<WindowController> m_connectionPreferencesWindowController;
    std::unique_ptr<ZRSelectRegionWindowController> m_regionWindowController;
    // Children of the toolbar, made by the segues.
    QPointer<WindowController> m_participantsWindowController;
    QPointer<WindowController> m_responsesWindowController;
    QPointer<WindowController> m_chatWindowController;
    bool m_updatedWindow = false;
    bool m_showMobileResponsesAfterSignIn = false;
    ZRPollingModeTag m_pollingMode = ZRPollingModeTag::simulatedPolling;
    int m_unreadChatCount = 0;
    QStringList m_joinImageFiles;
    QString m_convertedHotSpotImage;

    ZRRibbonButtonCell* m_signInSignOutButton = nullptr;
    ZRRibbonButtonCell* m_questionOptionsButton = nullptr;
    ZRRibbonButtonCell* m_addSlideButton = nullptr;
    ZRRibbonButtonCell* m_refreshButton = nullptr;
    ZRRibbonButtonCell* m_receiverButton = nullptr;
    ZRRibbonButtonCell* m_mobileResponsesButton = nullptr;
    ZRRibbonButtonCell* m_saveButton = nullptr;
    ZRRibbonButtonCell* m_resultsPopUpButton = nullptr;
    ZRRibbonButtonCell* m_feedbackButton = nullptr;
    ZRRibbonButtonCell* m_preferencesButton = nullptr;
    ZRRibbonButtonCell* m_slideShowButton = nullptr;
    ZRRibbonButtonCell* m_userInfoButton = nullptr;
    ZRRibbonButtonCell* m_helpButton = nullptr;
    ZRRibbonButtonCell* m_participantsButton = nullptr;
    ZRRibbonButtonCell* m_responsesButton = nullptr;
    ZRRibbonButtonCell* m_chatButton = nullptr;
    ZRCustomBox* m_appBox = nullptr;
    QMenu* m_menuQuestions = nullptr;
    QMenu* m_resultsMenu = nullptr;

    // Last: the observers unregister before anything they call is gone.
    std::vector<ObserverToken> m_observers;
};
