/*
 * Builds the ribbon and carries out its clicks: signing in and out, running a session, opening
 * windows and web pages, and driving PowerPoint through the proxy. Construction makes only widgets
 * and segues; viewDidLoad then hides the session buttons, subscribes and reads the account, and
 * the first show inside a host window sizes and places that window. Plain buttons meet in
 * buttonClicked, while the participant, response and chat windows go through sideWindowClicked and
 * a segue to prepare. updateButtonStates sets m_pollingMode from the account, and
 * endSessionConfirmed reads it to choose between stopping the simulation and calling the web
 * service.
 */
#include "Toolbar/ZRToolbarViewController.h"

#include "Alerts/ZRProgressDisplayProtocol.h"
#include "AppKit/Storyboard.h"
#include "AppKit/StoryboardSegue.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Foundation/NotificationCenter.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "Task Pane/ZRTaskPaneNotifications.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "UI/ZRCustomBox.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRUserAccountProtocol.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKMobileResponses/ZREndSessionPromptHandler.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSelectRegionWindowController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSignIn/ZRSignedPage.h"
#include "ZKUI/ZRModalWindowController.h"
#include "ZKWebService/ZRAccountServerWebService.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

const QString kSource = QStringLiteral("ZRToolbarViewController");
const QString kShowParticipantWindow = QStringLiteral("showParticipantWindow");
const QString kShowResponsesWindow = QStringLiteral("showResponsesWindow");
const QString kShowChatWindow = QStringLiteral("showChatWindow");
const QString kShowHelp = QStringLiteral("showHelp");
// Must stay below the strings it copies, since constants in one file are initialised in the order
// they are defined. Each entry needs a field in sideWindowField, because prepare dereferences the
// result for every one of them.
const QString kSideWindows[] = {kShowParticipantWindow, kShowResponsesWindow, kShowChatWindow};

// Shows first, as raising or activating a hidden window does not bring it up. A controller without
// a window gets only the showWindow call.
void showAndRaise(WindowController& controller)
{
    controller.showWindow();
    if (QWidget* window = controller.window()) {
        window->raise();
        window->activateWindow();
    }
}

// Runs the window modally, centred and in front; completion runs when the run stops. The run
// shows the window, as a window made modal once it is visible would not be.
void runModalInFront(WindowController& controller, ZRModalWindowController::Completion completion)
{
    ZRModalWindowController::runModal(controller, std::move(completion));
    showAndRaise(controller);
}

// A missing controller, a controller without a window and a hidden window all count as not shown,
// so callers can pass an empty field.
bool isShown(const WindowController* controller)
{
    return controller && controller->window() && controller->window()->isVisible();
}

} // namespace

// No service is called yet: the click handlers and segues only capture this. Everything that
// depends on the account waits for viewDidLoad.
ZRToolbarViewController::ZRToolbarViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("toolbar"));
    buildView();
    connectSegues();
}

ZRToolbarViewController::~ZRToolbarViewController()
{
    // The callbacks capture this, so the observers go while all other members still exist.
    m_observers.clear();
}

void ZRToolbarViewController::buildView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_appBox = new ZRCustomBox(this);
    m_appBox->setObjectName(QStringLiteral("appBox"));
    layout->addWidget(m_appBox);
    auto* ribbon = new QHBoxLayout;
    ribbon->setSpacing(2);
    m_appBox->contentLayout()->addLayout(ribbon);

    // Ribbon titles are captions, a step smaller than body text.
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * kCaptionScale);
    // Makes one ribbon button and appends it, so the order of the calls below is the order on
    // screen. The object name is the handle for finding the button, and the box owns it as its
    // parent.
    const auto button = [this, ribbon, caption](const QString& name, const QString& title, const QString& imageName) {
        auto* control = new ZRRibbonButtonCell(title, m_appBox);
        control->setObjectName(name);
        control->setFont(caption);
        control->setImageName(imageName);
        ribbon->addWidget(control);
        return control;
    };
    const auto separator = [ribbon] { ribbon->addSpacing(8); };

    // The title is left empty because it depends on the account; updateButtonStates fills it in
    // before viewDidLoad ends.
    m_signInSignOutButton = button(QStringLiteral("signInSignOutButton"), QString(), QStringLiteral("sign_in"));
    m_userInfoButton =
        button(QStringLiteral("userInfoButton"), tr("Profile", "user info button title"), QStringLiteral("user"));
    separator();
    m_questionOptionsButton =
        button(QStringLiteral("questionOptionsButton"), tr("Options", "question options button title"),
               QStringLiteral("question_options"));
    // The button starts checked and bordered, which matches the task pane controller's own
    // starting value of visible. Nothing is posted at start, so the two defaults have to agree.
    m_questionOptionsButton->setCheckable(true);
    m_questionOptionsButton->setChecked(true);
    m_questionOptionsButton->setBordered(true);
    m_addSlideButton = button(QStringLiteral("addSlideButton"), tr("Add Slide", "add slide button title"),
                              QStringLiteral("add_slide"));
    m_refreshButton =
        button(QStringLiteral("refreshButton"), tr("Refresh", "refresh button title"), QStringLiteral("refresh"));
    separator();
    m_mobileResponsesButton =
        button(QStringLiteral("mobileResponsesButton"), tr("Start", "button text"), QStringLiteral("start_session"));
    m_saveButton = button(QStringLiteral("saveButton"), tr("End", "end button text"), QStringLiteral("stop"));
    m_slideShowButton = button(QStringLiteral("slideShowButton"), tr("Slide Show", "slide show button title"),
                               QStringLiteral("slideshow"));
    m_participantsButton = button(QStringLiteral("participantsButton"), tr("Participants", "participants button title"),
                                  QStringLiteral("participants"));
    m_responsesButton = button(QStringLiteral("responsesButton"), tr("Responses", "responses button title"),
                               QStringLiteral("responses"));
    m_chatButton = button(QStringLiteral("chatButton"), tr("Chat", "chat button title"), QStringLiteral("chat"));
    separator();
    m_resultsPopUpButton =
        button(QStringLiteral("resultsPopUpButton"), tr("Results", "results button title"), QStringLiteral("results"));
    m_receiverButton = button(QStringLiteral("receiverButton"), tr("Clickers", "receiver button title"),
                              QStringLiteral("ic_receiver_disabled_small_colored"));
    m_preferencesButton = button(QStringLiteral("preferencesButton"), tr("Settings", "settings button title"),
                                 QStringLiteral("settings"));
    m_feedbackButton =
        button(QStringLiteral("feedbackButton"), tr("Feedback", "feedback button title"), QStringLiteral("feedback"));
    m_helpButton = button(QStringLiteral("helpButton"), tr("Help", "help button title"), QStringLiteral("helpButton"));
    ribbon->addStretch();

    m_menuQuestions = new QMenu(this);
    m_menuQuestions->setObjectName(QStringLiteral("menuQuestions"));
    // All entries share one handler and carry their tag as the action's data, which tells them
    // apart without relying on the translated titles.
    const auto item = [this](const QString& title, int tag) {
        QAction* action = m_menuQuestions->addAction(title);
        action->setData(tag);
        connect(action, &QAction::triggered, this, [this, action] { addSlideMenuClicked(action); });
    };
    item(tr("Multiple Choice", "add slide menu item"), multipleChoiceTag);
    item(tr("Multiple Select", "add slide menu item"), multipleSelectTag);
    item(tr("True or False", "add slide menu item"), trueFalseTag);
    item(tr("Short Answer", "add slide menu item"), shortAnswerTag);
    item(tr("Word Cloud", "add slide menu item"), wordCloudTag);
    item(tr("Numeric Response", "add slide menu item"), numericResponseTag);
    item(tr("Hot Spot…", "add slide menu item"), hotSpotTag);
    m_menuQuestions->addSeparator();
    item(tr("Join Information", "add slide menu item"), joinInformationTag);
    m_menuQuestions->addSeparator();
    item(tr("Participant Leaders", "add slide menu item"), participantLeadersTag);
    item(tr("Team Leaders", "add slide menu item"), teamLeadersTag);
    item(tr("Team Ranking", "add slide menu item"), teamRankingTag);
    m_addSlideButton->setMenu(m_menuQuestions);

    // A pull-down menu: its first item is its own title and always stays.
    m_resultsMenu = new QMenu(this);
    m_resultsMenu->setObjectName(QStringLiteral("resultsMenu"));
    QAction* titleItem = m_resultsMenu->addAction(m_resultsPopUpButton->text());
    // Hidden, so the title does not appear as an entry of the opened menu, yet it still holds the
    // first place in the action list.
    titleItem->setVisible(false);
    m_resultsPopUpButton->setMenu(m_resultsMenu);

    // These are the buttons that buttonClicked knows by pointer. The add slide and results buttons
    // are absent because they open menus, and the three window buttons because they are wired to
    // sideWindowClicked below. A new plain button needs both an entry here and a branch there.
    for (ZRRibbonButtonCell* control :
         {m_signInSignOutButton, m_questionOptionsButton, m_refreshButton, m_receiverButton, m_mobileResponsesButton,
          m_saveButton, m_feedbackButton, m_preferencesButton, m_slideShowButton, m_userInfoButton, m_helpButton})
        connect(control, &QPushButton::clicked, this, [this, control] { buttonClicked(control); });
    // The pair is captured by value, since the list it comes from is gone once the loop ends.
    for (const auto& side :
         {std::pair{m_participantsButton, kShowParticipantWindow}, std::pair{m_responsesButton, kShowResponsesWindow},
          std::pair{m_chatButton, kShowChatWindow}})
        connect(side.first, &QPushButton::clicked, this, [this, side] { sideWindowClicked(side.second, side.first); });
}

void ZRToolbarViewController::connectSegues()
{
    for (const auto& side : {std::pair{kShowParticipantWindow, QStringLiteral("ParticipantWindow")},
                             std::pair{kShowResponsesWindow, QStringLiteral("ResponsesWindow")},
                             std::pair{kShowChatWindow, QStringLiteral("ChatWindow")}}) {
        // Copied into a local so that the factory owns its string; it runs at a later click, when
        // the loop's list no longer exists. Each run makes a new controller, so a segue never
        // reuses an old window.
        const QString storyboard = side.second;
        connectSegue(side.first, [storyboard] { return Storyboard::named(storyboard).instantiateInitialController(); });
    }
    // The help has no scene of its own: its segue opens the support page and makes no destination.
    connectSegue(kShowHelp, [this] {
        openPage(ZRServerURLs::supportPageURL());
        return std::unique_ptr<QObject>();
    });
}

// Hiding the session buttons comes first, so the ribbon starts in its no-session form. The
// subscription is in place before updateButtonStates reads the account, so a notification posted
// between the two is delivered and not lost.
void ZRToolbarViewController::viewDidLoad()
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ZRNamedColors::customViewBackground());
    setPalette(background);
    for (QWidget* control : {static_cast<QWidget*>(m_saveButton), static_cast<QWidget*>(m_participantsButton),
                             static_cast<QWidget*>(m_responsesButton), static_cast<QWidget*>(m_chatButton)})
        control->hide();
    updateResultsMenuCourses();

    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    for (const QString& name : observedNotificationNames())
        m_observers.push_back(m_services.center->addObserver(name, callback));

    updateButtonStates();
    setWindowTitle(kAppName.toString());
    // When the toolbar is itself the top-level widget, the title set above is already the
    // window's; otherwise the host window needs its own.
    if (window() != this)
        window()->setWindowTitle(kAppName.toString());
    m_appBox->setTitle(kAppName.toString());
}

// Qt sends this at every show, not only the first; viewWillAppear keeps its own flag to do the
// placement once.
void ZRToolbarViewController::showEvent(QShowEvent* event)
{
    ViewController::showEvent(event);
    viewWillAppear();
}

void ZRToolbarViewController::viewWillAppear()
{
    // Without a host window there is nothing to fit or place. The flag stays false in that case,
    // so a later show inside a window still does the work.
    if (m_updatedWindow || window() == this)
        return;
    m_updatedWindow = true;
    // The window fits the ribbon: it grows and shrinks as buttons come and go.
    if (QLayout* layout = window()->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out panels and docks, so the window starts beside them and not
    // underneath.
    window()->move(screen->availableGeometry().topLeft());
    // The window manager's frame is known once the window is mapped: the title bar must not
    // start above the screen, where the window cannot be dragged.
    if (QWindow* handle = window()->windowHandle())
        handle->installEventFilter(this);
}

bool ZRToolbarViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Looked up at each event instead of being stored. When it equals watched it cannot be null,
    // which the tests further down rely on.
    QWindow* handle = window()->windowHandle();
    // Only these two events can bring news of the frame. The margins are null until the window
    // manager has added its frame, and before that a position check would leave out the title bar.
    const bool placed = event->type() == QEvent::Expose || event->type() == QEvent::Move;
    // A loaded window manager may place the frame again after the first move: watch until it stays.
    if (watched == handle && placed && handle->isExposed() && !handle->frameMargins().isNull()
        && WindowPlacement::keepOnScreen(window()))
        handle->removeEventFilter(this);
    // The event is passed on in every case; the filter watches and consumes nothing itself.
    return ViewController::eventFilter(watched, event);
}

bool ZRToolbarViewController::isSignedIn() const
{
    return m_services.accountInfo->userAccount() != nullptr;
}

// Compares the sender with the known buttons, so a control without a branch does nothing.
void ZRToolbarViewController::buttonClicked(QObject* sender)
{
    if (sender == m_signInSignOutButton) {
        // A direct sign-in cancels an earlier wish to go on to the mobile responses window, which
        // the start button may have left behind.
        m_showMobileResponsesAfterSignIn = false;
        handleSignIn();
    } else if (sender == m_refreshButton) {
        refreshSlides();
    } else if (sender == m_mobileResponsesButton) {
        // Signed out, Start leads to sign-in first and the flag remembers why. Signed in, the flag
        // is cleared and the window opens at once.
        m_showMobileResponsesAfterSignIn = !isSignedIn();
        if (isSignedIn())
            showMobileResponses();
        else
            handleSignIn();
    } else if (sender == m_saveButton) {
        endSession();
    } else if (sender == m_slideShowButton) {
        m_services.proxy->startSlideShow(false);
    } else if (sender == m_preferencesButton) {
        showPreferences(std::nullopt);
    } else if (sender == m_feedbackButton) {
        openPage(ZRServerURLs::feedbackBoardURL());
    } else if (sender == m_questionOptionsButton) {
        // A checkable button has already toggled when clicked arrives, so this is the new state.
        // If the pane was on, the click gives false: the border goes and the post carries false to
        // the task pane.
        const bool on = m_questionOptionsButton->isChecked();
        m_questionOptionsButton->setBordered(on);
        m_services.center->post(kNotificationTaskPaneVisibilityChanged, on);
    } else if (sender == m_helpButton) {
        openPage(ZRServerURLs::supportPageURL());
    } else if (sender == m_userInfoButton) {
        openSignedPage(ZRServerURLs::instructorServerURL() + QStringLiteral("usersettings/profile"));
    } else if (sender == m_receiverButton) {
        showConnectionPreferences();
    }
}

void ZRToolbarViewController::refreshSlides()
{
    // The work captures the proxy and not the toolbar, so it touches no widget from wherever the
    // progress display runs it. The theme colours are requested before the presentation
    // information, each with an action of its own for this refresh.
    ZRPowerPointProxy* proxy = m_services.proxy;
    m_services.progressDisplay->showModalProgress(tr("Refreshing Slides", "progress text"), [proxy] {
        proxy->runScript(ZRPowerPointMacros::sendThemeColors(kActionRefreshRequestThemeColors));
        proxy->runScript(ZRPowerPointMacros::getPresentationInfo(kActionToolbarRefresh));
    });
}

// Serves both directions of the one button. Signed in, it signs out, but a running session has to
// be dealt with first; signed out, it needs a region before the sign-in window may open.
void ZRToolbarViewController::handleSignIn()
{
    if (isSignedIn()) {
        // The presenter ends the session before signing out.
        if (m_services.webService->sessionRunning())
            m_services.center->post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::signOut);
        else if (simulatedSessionRunning())
            endSimulatedSessionBeforeSignOut();
        else
            ZRSignInController::signOut();
        return;
    }
    ZRSystemSettings& system = m_services.settings->systemSettings();
    if (system.region().isEmpty()) {
        m_regionWindowController = std::make_unique<ZRSelectRegionWindowController>(*m_services.settings);
        // The completion may run after the toolbar is gone, hence the QPointer. If the region is
        // still empty afterwards, because none was chosen, sign-in does not open and the next
        // click asks again.
        m_regionWindowController->runModal([toolbar = QPointer<ZRToolbarViewController>(this)] {
            if (!toolbar)
                return;
            toolbar->m_regionWindowController.reset();
            if (!toolbar->m_services.settings->systemSettings().region().isEmpty())
                toolbar->showSignIn();
        });
        return;
    }
    showSignIn();
}

bool ZRToolbarViewController::simulatedSessionRunning() const
{
    // Signed in, the mode is simulated only from a simulated session's start to its end.
    return isSignedIn() && m_pollingMode == ZRPollingModeTag::simulatedPolling;
}

void ZRToolbarViewController::endSimulatedSessionBeforeSignOut()
{
    ZREndSessionPromptHandler::askToEnd([toolbar = QPointer(this)](bool confirmed) {
        // Checked again because the session may have ended while the question was open. The mode
        // would then be live, and endSessionConfirmed would call the web service to end a live
        // session instead.
        if (!toolbar || !confirmed || !toolbar->simulatedSessionRunning())
            return;
        // Ending comes first, so the simulation is stopped and the session windows are closed
        // before the account goes.
        toolbar->endSessionConfirmed();
        ZRSignInController::signOut();
    });
}

void ZRToolbarViewController::showSignIn()
{
    m_services.logger->log(QStringLiteral("Starting sign in"), kSource, ZRLogLevel::progress);
    // Made at the first use and kept, so later clicks bring the same window forward. The second
    // test covers a storyboard that gave no controller.
    if (!m_signInWindowController)
        m_signInWindowController = instantiate<WindowController>(kSignInStoryboardName, kSignInWindowIdentifier);
    if (m_signInWindowController)
        showAndRaise(*m_signInWindowController);
}

void ZRToolbarViewController::showMobileResponses()
{
    // Kept between uses in the same way as the sign-in window, so reopening returns to the same
    // window.
    if (!m_mobileResponsesWindowController)
        m_mobileResponsesWindowController = instantiateInitial<WindowController>(kMobileResponsesStoryboardName);
    if (m_mobileResponsesWindowController)
        showAndRaise(*m_mobileResponsesWindowController);
}

void ZRToolbarViewController::endSession()
{
    ZRAlertHandler::showAlert(
        tr("End Session", "alert title text"), tr("Are you sure you want to end this session?", "alert message text"),
        {tr("Yes", "button text"), tr("No", "button text")}, [toolbar = QPointer(this)](int answer) {
            // The answer is the index of the button in the list above: 0 is Yes, 1 is No. Any
            // value other than 0 leaves the session running.
            if (toolbar && answer == 0)
                toolbar->endSessionConfirmed();
        });
}

void ZRToolbarViewController::endSessionConfirmed()
{
    // The mode is read once: ending a simulated session must not also end a live one.
    if (m_pollingMode == ZRPollingModeTag::simulatedPolling) {
        // Leaving the simulated mode before the rest means that simulatedSessionRunning is already
        // false while the session is taken down.
        m_pollingMode = ZRPollingModeTag::livePolling;
        m_services.pollingSession->setAllowSimulated(false);
        m_services.pollingSession->clearPolledQuestions();
        m_services.simulatedPolling->stop();
        m_services.simulatedPolling->endTeams();
        // No server takes part in a simulation, so there is no reply to wait for and the ribbon is
        // reset right here.
        updateUIForSessionEnded();
        return;
    }
    // Held weakly so that a pending request does not keep the polling session alive; if it is gone
    // by then, only the crash tag is reset. The crash reporter is a plain pointer and has to
    // outlive the request. The toolbar is not captured at all.
    std::weak_ptr<ZRVelaPollingSession> session = m_services.pollingSession;
    ZRCrashReporter* crashReporter = m_services.crashReporter;
    m_services.webService->endSession([session, crashReporter] {
        if (const auto held = session.lock()) {
            held->clearPolledQuestions();
            held->clearTeams();
        }
        crashReporter->setTag(kCrashReportingTagValueNoCourse, kCrashReportingTagCourse);
    });
}

// Returns the ribbon to the form viewDidLoad gives it and removes the session windows. It can run
// when some or all of them were never opened, as empty fields are skipped.
void ZRToolbarViewController::updateUIForSessionEnded()
{
    m_mobileResponsesButton->setText(tr("Start", "button text"));
    m_mobileResponsesButton->show();
    for (QWidget* control : {static_cast<QWidget*>(m_saveButton), static_cast<QWidget*>(m_participantsButton),
                             static_cast<QWidget*>(m_responsesButton), static_cast<QWidget*>(m_chatButton)})
        control->hide();
    // The list holds the addresses of the fields, not copies. Deleting a controller clears its
    // QPointer, so the field reads as empty and the next click on its button makes a new window.
    for (QPointer<WindowController>* controller :
         {&m_participantsWindowController, &m_responsesWindowController, &m_chatWindowController}) {
        if (*controller) {
            (*controller)->close();
            delete controller->data();
        }
    }
}

void ZRToolbarViewController::updateButtonStates()
{
    // Read once and held for the whole method, so all the buttons show the same state and the
    // account stays alive even if a sign-out happens meanwhile.
    const std::shared_ptr<const ZRUserAccountProtocol> account = m_services.accountInfo->userAccount();
    const bool signedIn = account != nullptr;
    m_signInSignOutButton->setText(signedIn ? tr("Sign Out", "button text") : tr("Sign In", "button text"));
    m_signInSignOutButton->setImageName(signedIn ? QStringLiteral("sign_out") : QStringLiteral("sign_in"));
    m_signInSignOutButton->setToolTip(signedIn ? tr("Sign out of the software", "sign out tool tip text")
                                               : tr("Sign in to the software", "sign in tool tip text"));
    m_userInfoButton->setEnabled(signedIn);
    m_userInfoButton->setToolTip(
        signedIn ? tr("View your user information", "user info button tool tip")
                 : tr("Please sign in to access this function", "user info button tool tip when signed out"));
    m_resultsPopUpButton->setEnabled(signedIn);
    m_receiverButton->setVisible(signedIn);
    m_resultsPopUpButton->setToolTip(
        signedIn ? tr("Open a course to view results in your account", "results button tool tip")
                 : tr("Please sign in to access this function", "results button tool tip when signed out"));
    // The account alone decides here: signed in gives live polling with simulation disallowed,
    // signed out gives simulated polling with it allowed. Mode and session permission are set as a
    // pair and must not drift apart.
    m_pollingMode = signedIn ? ZRPollingModeTag::livePolling : ZRPollingModeTag::simulatedPolling;
    m_services.pollingSession->setAllowSimulated(!signedIn);

    // Stays null when signed out or when no avatar is held for the account's email; the null image
    // then clears the one of an earlier user.
    QImage avatar;
    if (account && m_services.avatars->hasAvatar(account->email()))
        avatar = m_services.avatars->avatar(account->email(), QString(), QString());
    // Scaling a null image only produces a warning, so it is skipped. Both sides become
    // kAvatarSize whatever the source, so 200 by 100 pixels ends up square.
    if (!avatar.isNull())
        avatar = avatar.scaled(kAvatarSize, kAvatarSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_userInfoButton->setImageName(QStringLiteral("user"));
    m_userInfoButton->setImage(avatar);
}

// Starts from the disabled picture and replaces it when clicker support is on, so the button
// always has one of the two.
void ZRToolbarViewController::updateReceiverState()
{
    m_receiverButton->setImageName(QStringLiteral("ic_receiver_disabled_small_colored"));
    if (m_services.settings->softwareSettings().clickerSupportEnabled())
        m_receiverButton->setImageName(QStringLiteral("ic_receiver_small_colored"));
}

void ZRToolbarViewController::showConnectionPreferences()
{
    // A new window is made for each use, and assigning it destroys any earlier one. Nothing modal
    // is started without a window, and the field is emptied so that no half-made controller stays
    // behind.
    m_connectionPreferencesWindowController =
        instantiate<WindowController>(kSettingsStoryboardName, kClickerSettingsWindowIdentifier);
    if (!m_connectionPreferencesWindowController || !m_connectionPreferencesWindowController->window()) {
        m_connectionPreferencesWindowController.reset();
        return;
    }
    runModalInFront(*m_connectionPreferencesWindowController, [toolbar = QPointer<ZRToolbarViewController>(this)] {
        // The member keeps the controller alive during the modal run; the completion lets it go,
        // unless the toolbar has been destroyed already.
        if (toolbar)
            toolbar->m_connectionPreferencesWindowController.reset();
    });
}

void ZRToolbarViewController::showPreferences(const std::optional<ZRSettingsTab>& withSelectedTab)
{
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    if (!m_settingsWindowController || !m_settingsWindowController->window()) {
        m_settingsWindowController.reset();
        return;
    }
    // The tab is chosen before the window is shown, so it opens on the right page. Without a
    // requested tab, as from the settings button, the window keeps the one it starts with.
    if (auto* settings = qobject_cast<ZRSettingsViewController*>(m_settingsWindowController->contentViewController());
        settings && withSelectedTab)
        settings->setSelectedTab(*withSelectedTab);
    runModalInFront(*m_settingsWindowController, [toolbar = QPointer<ZRToolbarViewController>(this)] {
        if (toolbar)
            toolbar->m_settingsWindowController.reset();
    });
}

bool ZRToolbarViewController::chatWindowOpen() const
{
    return isShown(m_chatWindowController);
}

void ZRToolbarViewController::clearChatBadge()
{
    showUnreadChatCount(0);
}

// The count is stored as given, but the badge shows only above zero: 3 gives a badge of 3, while 0
// removes it. clearChatBadge uses this to reset both together.
void ZRToolbarViewController::showUnreadChatCount(int count)
{
    m_unreadChatCount = count;
    m_chatButton->setBadgeCount(count > 0 ? std::optional<int>(count) : std::nullopt);
    m_chatButton->update();
}

void ZRToolbarViewController::sideWindowClicked(const QString& identifier, QObject* sender)
{
    // A visible window is only brought forward and keeps its content. A closed or missing one goes
    // through the segue, which builds a new controller and lets prepare replace the old.
    if (const QPointer<WindowController>* field = sideWindowField(identifier); field && isShown(*field)) {
        showAndRaise(**field);
        return;
    }
    performSegue(identifier, sender);
}

// Returns the address of the field so that prepare can replace what it holds. Null marks an
// identifier that is not one of the session windows, such as showHelp.
QPointer<WindowController>* ZRToolbarViewController::sideWindowField(const QString& identifier)
{
    if (identifier == kShowParticipantWindow)
        return &m_participantsWindowController;
    if (identifier == kShowResponsesWindow)
        return &m_responsesWindowController;
    if (identifier == kShowChatWindow)
        return &m_chatWindowController;
    return nullptr;
}

void ZRToolbarViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    QPointer<WindowController>* field = sideWindowField(segue.identifier());
    if (!field)
        return;
    // Opening the chat counts as reading it, so the badge goes before the window is even built.
    if (field == &m_chatWindowController)
        clearChatBadge();
    auto* controller = qobject_cast<WindowController*>(segue.destinationController());
    if (!controller)
        return;
    // The window of an earlier segue goes.
    delete field->data();
    // The field is a QPointer and owns nothing; the toolbar takes ownership as the parent.
    controller->setParent(this);
    *field = controller;
    // The content gets the polling session before the window is shown. All three kinds share the
    // same session object, and a content of another type is shown without one.
    ViewController* content = controller->contentViewController();
    if (auto* participants = qobject_cast<ZRParticipantViewController*>(content))
        participants->setPollingSession(m_services.pollingSession);
    else if (auto* responses = qobject_cast<ZRResponsesViewController*>(content))
        responses->setPollingSession(m_services.pollingSession);
    else if (auto* chat = qobject_cast<ZRChatViewController*>(content))
        chat->setPollingSession(m_services.pollingSession);
    // Each window opens down and right of those already open, leaving their title bars in sight.
    const int slot = static_cast<int>(
        std::count_if(std::begin(kSideWindows), std::end(kSideWindows),
                      [this](const QString& identifier) { return isShown(*sideWindowField(identifier)); }));
    // Prefers the toolbar's screen, so the windows open on the same display. With no screen at all
    // the window is shown where it stands.
    if (const QScreen* screen = window()->screen() ? window()->screen() : QGuiApplication::primaryScreen())
        WindowPlacement::cascade(controller->window(), slot, *screen);
    showAndRaise(*controller);
}

void ZRToolbarViewController::openPage(const QString& address)
{
    openInBrowser(QUrl(address));
}

// The one way out to the browser for plain and signed pages, so both get the same log entry and
// alert on failure. The alert spells out the address so the user can still reach the page by hand.
void ZRToolbarViewController::openInBrowser(const QUrl& url)
{
    if (m_services.openURL(url))
        return;
    m_services.logger->log(QStringLiteral("No web browser could be started"), kSource, ZRLogLevel::error);
    ZRAlertHandler::showAlert(
        kAppName.toString(),
        tr("No web browser could be started. Open this address in a browser:\n%1", "no browser alert")
            .arg(url.toString()));
}

void ZRToolbarViewController::openSignedPage(const QString& address)
{
    // The address is not opened directly: the URL handed to the callback is what goes to the
    // browser.
    ZRSignedPage::open(*m_services.accountServer, address, [this](const QUrl& url) { openInBrowser(url); });
}
