/*
 * Builds the dashboard and steers the way from signing in to a polling session and back. Button
 * clicks meet in buttonClicked(), and events from the rest of the application meet in
 * notificationCallback(), which brings work on windows and widgets to the main thread. Freestand
 * polling needs an account: a click while signed out is remembered in m_launchFreestandAfterSignIn
 * and taken up by signInPath(). It then opens the mobile responses window until a session exists,
 * and the Freestand window after that. The dashboard's own window hides meanwhile and returns when
 * the session ends or the connection is cancelled.
 */
#include "Dashboard/ZRDashboardViewController.h"

#include "AppDelegate.h"
#include "AppKit/Storyboard.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"
#include "Launcher/QMXLauncher.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKAvatar/ZKAvatar/Avatar/ZRAvatarService.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesContainerViewController.h"
#include "ZKMobileResponses/Window/ZRMobileResponsesStoryboard.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/Window/ZRSelectRegionWindowController.h"
#include "ZKSignIn/Window/ZRSignInStoryboard.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKSignIn/ZRSignInController.h"
#include "ZKSignIn/ZRSignInInfo.h"
#include "ZKSoftwareUpdate/ZRSoftwareUpdater.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRModalWindowController.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRMobileResponsesWebServiceProtocol.h"
#include "ZRPresenterNotifications.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kSource = QStringLiteral("ZRDashboardViewController");
constexpr int kDashboardSettingsMode = 0;
constexpr int kDashboardContainerMode = 0;
constexpr int kAvatarSize = 48;

// Showing alone may leave the window behind others, so it is also raised and activated. The window
// is asked for after showWindow() and may be missing.
void showAndRaise(WindowController& controller)
{
    controller.showWindow();
    if (QWidget* window = controller.window()) {
        window->raise();
        window->activateWindow();
    }
}

QWidget* band(const QString& name, const QColor& background, QWidget* parent)
{
    auto* view = new QWidget(parent);
    view->setObjectName(name);
    // A plain child QWidget does not paint its palette's window colour unless this is set, so the
    // background colour would not show.
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, background);
    view->setPalette(palette);
    return view;
}

QPushButton* button(const QString& name, const QString& title, QWidget* parent)
{
    auto* control = new QPushButton(title, parent);
    control->setObjectName(name);
    ZRWindowLook::makeSecondary(control);
    return control;
}
} // namespace

// The constructor just builds the widgets; viewDidLoad() gives them their state and registers the
// observers. The results menu has no parent widget, so the unique_ptr alone owns it.
ZRDashboardViewController::ZRDashboardViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
    , m_resultsMenu(std::make_unique<QMenu>())
{
    setObjectName(QStringLiteral("dashboard"));
    m_resultsMenu->setObjectName(QStringLiteral("resultsMenu"));
    buildView();
}

ZRDashboardViewController::~ZRDashboardViewController()
{
    // The notification callbacks capture a bare this, so their registrations are let go first,
    // while the members they use still exist.
    m_observers.clear();
}

// Creates the header, the user row and the content area from top to bottom. Widgets created with
// an empty title here, such as the sign-in and receiver buttons, get their text from
// applySignInState() and updateReceiverState().
void ZRDashboardViewController::buildView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_headerView = band(QStringLiteral("headerView"), Qt::white, this);
    auto* headerLayout = new QHBoxLayout(m_headerView);
    headerLayout->setContentsMargins(12, 12, 12, 12);
    auto* title = new QLabel(kAppName.toString(), m_headerView);
    title->setObjectName(QStringLiteral("titleLabel"));
    ZRWindowLook::makeHeader(title);
    m_versionLabel = new QLabel(m_headerView);
    m_versionLabel->setObjectName(QStringLiteral("versionLabel"));
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    headerLayout->addWidget(m_versionLabel);
    layout->addWidget(m_headerView);

    m_userView = band(QStringLiteral("userView"), Qt::white, this);
    auto* userLayout = new QHBoxLayout(m_userView);
    userLayout->setContentsMargins(12, 8, 12, 12);
    userLayout->setSpacing(8);
    m_userProfileView = new QWidget(m_userView);
    m_userProfileView->setObjectName(QStringLiteral("userProfileView"));
    auto* profileLayout = new QHBoxLayout(m_userProfileView);
    profileLayout->setContentsMargins(0, 0, 0, 0);
    profileLayout->setSpacing(8);
    m_userImageView = new QLabel(m_userProfileView);
    m_userImageView->setObjectName(QStringLiteral("userImageView"));
    m_userImageView->setFixedSize(kAvatarSize, kAvatarSize);
    m_nameLabel = new QLabel(m_userProfileView);
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_userButton = button(QStringLiteral("userButton"), tr("Profile", "user button title"), m_userProfileView);
    profileLayout->addWidget(m_userImageView);
    profileLayout->addWidget(m_nameLabel);
    profileLayout->addWidget(m_userButton);
    userLayout->addWidget(m_userProfileView);
    userLayout->addStretch();
    m_receiverButton = button(QStringLiteral("receiverButton"), QString(), m_userView);
    m_receiverButton->setToolTip(tr("Clicker receiver", "receiver button tool tip"));
    m_resultsButton = button(QStringLiteral("resultsButton"), tr("Results", "results button title"), m_userView);
    m_feedbackButton = button(QStringLiteral("feedbackButton"), tr("Feedback", "feedback button title"), m_userView);
    m_settingsButton = button(QStringLiteral("settingsButton"), tr("Settings", "settings button title"), m_userView);
    m_signInButton = button(QStringLiteral("signInButton"), QString(), m_userView);
    for (QPushButton* control : {m_receiverButton, m_resultsButton, m_feedbackButton, m_settingsButton, m_signInButton})
        userLayout->addWidget(control);
    // Signing in shows these without the window growing past where it was placed.
    for (QWidget* view : {m_userProfileView, static_cast<QWidget*>(m_receiverButton),
                          static_cast<QWidget*>(m_resultsButton), static_cast<QWidget*>(m_feedbackButton)}) {
        QSizePolicy policy = view->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        view->setSizePolicy(policy);
    }
    layout->addWidget(m_userView);

    m_contentBackgroundView =
        band(QStringLiteral("contentBackgroundView"), ZRNamedColors::customViewBackground(), this);
    auto* contentLayout = new QVBoxLayout(m_contentBackgroundView);
    contentLayout->setContentsMargins(12, 16, 12, 12);
    contentLayout->setSpacing(16);
    m_middleSection = new QWidget(m_contentBackgroundView);
    m_middleSection->setObjectName(QStringLiteral("middleSection"));
    auto* middleLayout = new QHBoxLayout(m_middleSection);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(16);

    // Makes a white panel inside the middle section and returns it with its layout. Both cards are
    // later added with stretch 1, so they share the width evenly as far as their contents allow.
    auto card = [this](const QString& name) {
        QWidget* view = band(name, Qt::white, m_middleSection);
        auto* cardLayout = new QVBoxLayout(view);
        cardLayout->setContentsMargins(16, 16, 16, 16);
        cardLayout->setSpacing(8);
        return std::pair{view, cardLayout};
    };
    auto [powerPointCard, powerPointLayout] = card(QStringLiteral("powerPointCard"));
    m_powerPointLabel = new QLabel(QStringLiteral("PowerPoint"), powerPointCard);
    m_powerPointLabel->setObjectName(QStringLiteral("powerPointLabel"));
    ZRWindowLook::makeHeader(m_powerPointLabel);
    auto* powerPointText =
        new QLabel(tr("Poll your audience from the slides of a PowerPoint presentation.", "PowerPoint explanation"),
                   powerPointCard);
    ZRWindowLook::makeExplanation(powerPointText);
    m_startPowerPointButton =
        button(QStringLiteral("startPowerPointButton"), tr("Start PowerPoint Polling", "button title"), powerPointCard);
    m_powerPointDisabledButton = button(QStringLiteral("powerPointDisabledButton"),
                                        tr("Why is this not available?", "button title"), powerPointCard);
    m_powerPointDisabledButton->setProperty("imageName", QStringLiteral("helpButton"));
    powerPointLayout->addWidget(m_powerPointLabel);
    powerPointLayout->addWidget(powerPointText);
    powerPointLayout->addStretch();
    powerPointLayout->addWidget(m_startPowerPointButton);
    powerPointLayout->addWidget(m_powerPointDisabledButton);

    auto [freestandCard, freestandLayout] = card(QStringLiteral("freestandCard"));
    auto* freestandLabel = new QLabel(tr("Freestand", "Freestand caption"), freestandCard);
    ZRWindowLook::makeHeader(freestandLabel);
    freestandLabel->setAlignment(Qt::AlignCenter);
    auto* freestandText = new QLabel(
        tr("Poll your audience over any application from a floating strip.", "Freestand explanation"), freestandCard);
    ZRWindowLook::makeExplanation(freestandText);
    m_startFreestandButton = new QPushButton(tr("Start Freestand Polling", "button title"), freestandCard);
    m_startFreestandButton->setObjectName(QStringLiteral("startFreestandButton"));
    ZRWindowLook::makePrimary(m_startFreestandButton);
    freestandLayout->addWidget(freestandLabel);
    freestandLayout->addWidget(freestandText);
    freestandLayout->addStretch();
    freestandLayout->addWidget(m_startFreestandButton);

    middleLayout->addWidget(powerPointCard, 1);
    middleLayout->addWidget(freestandCard, 1);
    contentLayout->addWidget(m_middleSection);
    // Created without a parent and handed to contentLayout just below. Its stretch of 1 gives the
    // marketing page the height that the middle section does not take.
    m_marketingLayout = new QVBoxLayout;
    m_marketingLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(m_marketingLayout, 1);
    layout->addWidget(m_contentBackgroundView, 1);

    // Each button passes itself as the sender, and buttonClicked() tells them apart by pointer. A
    // new button has to be added to this list and get a branch there.
    for (QPushButton* control :
         {m_signInButton, m_feedbackButton, m_resultsButton, m_startPowerPointButton, m_startFreestandButton,
          m_userButton, m_powerPointDisabledButton, m_settingsButton, m_receiverButton})
        connect(control, &QPushButton::clicked, this, [this, control] { buttonClicked(control); });
}

// The content area becomes the page's parent and so deletes it with itself. The page must not be
// null.
void ZRDashboardViewController::embedMarketingPage(QWidget* page)
{
    page->setParent(m_contentBackgroundView);
    m_marketingLayout->addWidget(page);
}

int ZRDashboardViewController::middleSectionHeight() const
{
    // This is the minimum that viewDidLoad() sets, not the height the layout arrived at; before
    // that call it is 0.
    return m_middleSection->minimumHeight();
}

// Puts the view into its signed-out state and registers the observers last, so that no
// notification reaches this object before its widgets are set up.
void ZRDashboardViewController::viewDidLoad()
{
    m_versionLabel->setText(tr("v %1", "version label, parameter is the version number").arg(m_services.version));

    // A missing powerPointInstalled function counts as not installed: the start button is then
    // disabled and the button that explains why is shown.
    const bool installed = m_services.powerPointInstalled && m_services.powerPointInstalled();
    m_startPowerPointButton->setEnabled(installed);
    m_powerPointDisabledButton->setVisible(!installed);
    m_middleSection->setMinimumHeight(installed ? kMiddleSectionHeightWithPowerPoint
                                                : kMiddleSectionHeightWithoutPowerPoint);

    m_nameLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    for (QWidget* view : {m_userProfileView, static_cast<QWidget*>(m_resultsButton),
                          static_cast<QWidget*>(m_feedbackButton), static_cast<QWidget*>(m_receiverButton)})
        view->hide();
    // Called directly rather than through updateSignInState(), so the signed-out look is in place
    // at once and not after a turn of the event loop.
    applySignInState(false);
    // window() returns the widget itself when it has no enclosing window, and the title is then
    // left alone.
    if (window() != this)
        window()->setWindowTitle(kAppName.toString());

    updatePowerPointLabel();
    rebuildResultsMenu();

    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    const QStringList names{kNotificationUserSignedIn,
                            kNotificationUserAutoSignedIn,
                            kNotificationUserSignedOut,
                            kMobileResponseConnectionCancelled,
                            kMobileResponseSessionCreated,
                            kNotificationEndSessionFreestand,
                            kNotificationCourseListUpdated,
                            kNotificationMobileResponsesSessionEnded,
                            kNotificationMobileResponsesLostConnection,
                            kNotificationShowPreferences,
                            kNotificationCheckForUpdates,
                            kNotificationSimulatedSessionStarted,
                            kNotificationRemotePollStatusUpdated,
                            kNotificationRemotePollStateChanged,
                            kNotificationClickerSettingsReset};
    // The registrations are kept in m_observers so that the destructor can drop them together. A
    // name added to the list above also needs a branch in notificationCallback().
    for (const QString& name : names)
        m_observers.push_back(m_services.center->addObserver(name, callback));
}

void ZRDashboardViewController::viewDidAppear()
{
    m_services.logger->log(QStringLiteral("Dashboard shown"), kSource, ZRLogLevel::progress);
}

void ZRDashboardViewController::updatePowerPointLabel()
{
    // Rich text is needed for the raised trademark sign; as plain text the tags would be shown.
    m_powerPointLabel->setTextFormat(Qt::RichText);
    m_powerPointLabel->setAlignment(Qt::AlignCenter);
    m_powerPointLabel->setText(QStringLiteral("PowerPoint<sup>&reg;</sup>"));
}

bool ZRDashboardViewController::isSignedIn() const
{
    // Asks the account and keeps no flag of its own. The answer can be ahead of what the widgets
    // show, because updateSignInState() queues their change.
    return m_services.accountInfo->userAccount() != nullptr;
}

// Runs work on the main thread: at once if already there, so it is done when this returns,
// otherwise queued. Queued work is dropped if the dashboard has gone by then, which is what allows
// callers to capture a bare this in it.
void ZRDashboardViewController::onMain(std::function<void()> work)
{
    if (Dispatch::isMainThread()) {
        work();
        return;
    }
    Dispatch::main().async([self = QPointer(this), work = std::move(work)] {
        if (self)
            work();
    });
}

// Handles every button of the dashboard. The branches for signing in and for Freestand also decide
// whether a coming sign-in leads on to polling.
void ZRDashboardViewController::buttonClicked(QObject* sender)
{
    if (sender == m_signInButton) {
        // Drops a wish left over from a Freestand click whose sign-in was not completed; otherwise
        // this plain sign-in would start polling.
        m_launchFreestandAfterSignIn = false;
        handleSignIn();
    } else if (sender == m_feedbackButton) {
        openFeedbackPage();
    } else if (sender == m_resultsButton) {
        showResultsMenu();
    } else if (sender == m_startPowerPointButton) {
        startPowerPoint();
    } else if (sender == m_startFreestandButton) {
        // Signed out, the click is remembered and signing in starts; launchFreestandIfRequested()
        // takes it up later. Signed in, the flag becomes false and Freestand starts directly.
        m_launchFreestandAfterSignIn = !isSignedIn();
        if (isSignedIn())
            startFreestand();
        else
            handleSignIn();
    } else if (sender == m_userButton) {
        openProfilePage();
    } else if (sender == m_powerPointDisabledButton) {
        // The member keeps the window alive after this handler returns. Another click replaces it
        // with a new one.
        m_powerPointDisabledWindowController =
            instantiate<WindowController>(QStringLiteral("Main"), QStringLiteral("showPowerPointDisabledMessage"));
        if (m_powerPointDisabledWindowController)
            showAndRaise(*m_powerPointDisabledWindowController);
    } else if (sender == m_settingsButton) {
        showPreferences();
    } else if (sender == m_receiverButton) {
        showConnectionPreferences();
    }
}

// Sorts notifications by name and picks where their work runs. The sign-in and sign-out branches
// start on the posting thread, onMain() runs at once when that is the main thread, and later
// queues in every case.
void ZRDashboardViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    const QPointer<ZRDashboardViewController> self(this);
    // Queues even when already on the main thread, so the effect starts after the posting code has
    // had its turn. That matters for endFreestandSession(), which destroys windows that code may
    // belong to. The pointer is checked again when the work runs.
    const auto later = [self](void (ZRDashboardViewController::*effect)()) {
        Dispatch::main().async([self, effect] {
            if (self)
                (self.data()->*effect)();
        });
    };
    if (name == kNotificationUserSignedIn) {
        signInPath(notification, true);
    } else if (name == kNotificationUserAutoSignedIn) {
        signInPath(notification, false);
    } else if (name == kNotificationUserSignedOut) {
        m_services.analyticsReporter->reportSignOut();
        updateSignInState(false);
    } else if (name == kMobileResponseConnectionCancelled) {
        onMain([this] { connectionCancelled(); });
    } else if (name == kMobileResponseSessionCreated) {
        later(&ZRDashboardViewController::mobileResponsesSessionCreated);
    } else if (name == kNotificationEndSessionFreestand) {
        later(&ZRDashboardViewController::endFreestandSession);
    } else if (name == kNotificationCourseListUpdated || name == kNotificationMobileResponsesSessionEnded) {
        later(&ZRDashboardViewController::rebuildResultsMenu);
    } else if (name == kNotificationMobileResponsesLostConnection) {
        // The handler is copied into the queued work, so it does not have to be read from
        // m_services later.
        if (m_services.handleLostConnection)
            Dispatch::main().async([self, handle = m_services.handleLostConnection] {
                if (self)
                    handle();
            });
    } else if (name == kNotificationShowPreferences) {
        later(&ZRDashboardViewController::preferencesRequested);
    } else if (name == kNotificationCheckForUpdates) {
        onMain([this] { showUpdateWindow(); });
    } else if (name == kNotificationSimulatedSessionStarted) {
        later(&ZRDashboardViewController::simulatedSessionStarted);
    } else if (name == kNotificationRemotePollStatusUpdated || name == kNotificationRemotePollStateChanged) {
        later(&ZRDashboardViewController::updateReceiverState);
    } else if (name == kNotificationClickerSettingsReset) {
        onMain([this] { updateReceiverState(); });
    }
}

// Runs for both kinds of sign-in, on the thread that posted the notification. It names the user to
// the reporters, keeps the cookies, queues the change of the widgets, sets clicker polling to
// match the settings, and ends with the update check or a Freestand start.
void ZRDashboardViewController::signInPath(const Notification& notification, bool interactive)
{
    ZRSoftwareSettings& software = m_services.settings->softwareSettings();
    if (const auto account = m_services.accountInfo->userAccount()) {
        m_services.crashReporter->setUser(*account);
        m_services.analyticsReporter->setUser(account->userId(), software.analyticsUserFlag());
    }
    ZRSystemSettings& system = m_services.settings->systemSettings();
    // Cookies already saved are left as they are. New ones are taken from the notification only if
    // it carries a sign-in info object, and the settings are written just in that case.
    if (!system.savedCookies()) {
        if (const auto* info = notification.object<ZRSignInInfo>()) {
            system.setCookies(info->cookies);
            m_services.settings->saveSettings();
        }
    }
    // Queued, so when this runs on the main thread the rest of the method comes first: a Freestand
    // start further down happens before the sign-in window closes.
    updateSignInState(true);
    if (software.clickerSupportEnabled())
        m_services.remotePollController->startRemotePolling();
    else
        m_services.remotePollController->stopRemotePolling();
    // With the check turned on, Freestand is not started from here; the check receives interactive
    // instead. With it turned off, the remembered click is taken up straight away.
    if (software.checkForUpdatesOnSignIn())
        checkForUpdateAfterSignIn(interactive);
    else
        onMain([this, interactive] { launchFreestandIfRequested(interactive); });
}

void ZRDashboardViewController::launchFreestandIfRequested(bool interactive)
{
    // An automatic sign-in never starts Freestand.
    if (m_launchFreestandAfterSignIn && interactive)
        startFreestand();
}

// Works as a switch: it signs out when there is an account and otherwise starts signing in, with
// the choice of a region first if none is stored.
void ZRDashboardViewController::handleSignIn()
{
    if (isSignedIn()) {
        // Signing out is refused while a session exists.
        if (!m_services.mobileResponses->currentSession())
            ZRSignInController::signOut();
        return;
    }
    ZRSystemSettings& system = m_services.settings->systemSettings();
    if (system.region().isEmpty()) {
        m_regionWindowController = std::make_unique<ZRSelectRegionWindowController>(*m_services.settings);
        // Returns without waiting for the choice; signing in goes on from the callback. The
        // guarded pointer covers a dashboard destroyed while the window is open.
        m_regionWindowController->runModal([dashboard = QPointer<ZRDashboardViewController>(this)] {
            if (!dashboard)
                return;
            dashboard->m_regionWindowController.reset();
            // A region that is still empty means none was chosen, so the sign-in stops here
            // without a message.
            if (!dashboard->m_services.settings->systemSettings().region().isEmpty())
                dashboard->showSignIn();
        });
        return;
    }
    showSignIn();
}

void ZRDashboardViewController::showSignIn()
{
    m_services.logger->log(QStringLiteral("Starting sign in"), kSource, ZRLogLevel::progress);
    // The controller is kept until applySignInState() sees a completed sign-in, so a second click
    // raises the open window instead of creating another.
    if (!m_signInWindowController)
        m_signInWindowController = instantiate<WindowController>(kSignInStoryboardName, kSignInWindowIdentifier);
    if (!m_signInWindowController)
        return;
    showAndRaise(*m_signInWindowController);
}

// Notifications can arrive on other threads, and widgets may be touched on the main thread only.
// The state is passed by value, so the queued change applies what was true when it was posted.
void ZRDashboardViewController::updateSignInState(bool signedIn)
{
    Dispatch::main().async([self = QPointer(this), signedIn] {
        if (self)
            self->applySignInState(signedIn);
    });
}

// Must run on the main thread. It closes the sign-in window after a success, then sets the sign-in
// button, the user's name and picture, and the views that need an account.
void ZRDashboardViewController::applySignInState(bool signedIn)
{
    if (signedIn && m_signInWindowController) {
        m_signInWindowController->close();
        m_signInWindowController.reset();
    }
    m_signInButton->setToolTip(signedIn ? tr("Sign Out", "sign out button text")
                                        : tr("Sign In", "sign in button text"));
    m_signInButton->setText(m_signInButton->toolTip());
    m_signInButton->setProperty("imageName", signedIn ? QStringLiteral("sign-out") : QStringLiteral("sign-in"));
    if (signedIn) {
        // This may run some time after the notification, so the account is asked for again; if it
        // has gone, the name is left empty.
        if (const auto account = m_services.accountInfo->userAccount()) {
            m_nameLabel->setText(tr("%1 %2",
                                    "name label, first parameter is the user's first name, second "
                                    "parameter is the user's last name")
                                     .arg(account->firstName(), account->lastName()));
            const QImage avatar =
                ZRAvatarService::sharedInstance().avatar(account->email(), account->firstName(), account->lastName());
            // Fits the picture into the 48 by 48 label without distorting it: one of 96 by 48
            // becomes 48 by 24.
            m_userImageView->setPixmap(QPixmap::fromImage(avatar).scaled(kAvatarSize, kAvatarSize, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation));
        } else {
            m_nameLabel->clear();
        }
    }
    for (QWidget* view : {m_userProfileView, static_cast<QWidget*>(m_feedbackButton),
                          static_cast<QWidget*>(m_resultsButton), static_cast<QWidget*>(m_receiverButton)})
        view->setVisible(signedIn);
    // The receiver button depends on the clicker setting as well as on the account, so it is
    // refreshed separately after the views have changed.
    updateReceiverState();
}

// Brings the receiver button in line with the account, the clicker setting and the current
// channel. It reads all three afresh, so it can be called after any change to them.
void ZRDashboardViewController::updateReceiverState()
{
    const bool enabled = isSignedIn() && m_services.settings->softwareSettings().clickerSupportEnabled();
    const QString imageName =
        enabled ? QStringLiteral("ic_receiver_small") : QStringLiteral("ic_receiver_disabled_small");
    m_receiverButton->setProperty("imageName", imageName);
    m_receiverButton->setIcon(ZRIconEngine::icon(imageName, ZRNamedColors::customTextColor()));
    // The text and the property are emptied before the early return, so a disabled receiver does
    // not keep showing its last channel.
    m_receiverButton->setText(QString());
    m_receiverButton->setProperty("channelText", QString());
    if (!enabled)
        return;
    const QString channel = m_services.remotePollController->channelText();
    // An enabled receiver without a channel shows None; a channel text of 41 would be shown as it
    // is.
    const QString shown = channel.isEmpty() ? QStringLiteral("None") : channel;
    m_receiverButton->setProperty("channelText", shown);
    m_receiverButton->setText(shown);
}

// The launcher is made on the first click and reused afterwards. Without a makeLauncher function,
// or if it gives nothing, the click has no effect.
void ZRDashboardViewController::startPowerPoint()
{
    if (!m_qmxLauncher && m_services.makeLauncher)
        m_qmxLauncher = m_services.makeLauncher();
    if (m_qmxLauncher)
        m_qmxLauncher->launch();
}

void ZRDashboardViewController::startFreestand()
{
    // The && binds tighter than the conditional: a running session goes to the Freestand window,
    // while no session, or no function to ask, goes to the mobile responses window. From there
    // mobileResponsesSessionCreated() carries on.
    const bool shown =
        m_services.sessionRunning && m_services.sessionRunning() ? showFreestandWindow() : showMobileResponses();
    // The dashboard steps aside only for a window that is really there.
    if (shown && window() != this)
        window()->hide();
}

// Shows the window in which a session is set up, creating it if needed, and returns whether it is
// really visible, since startFreestand() hides the dashboard on that answer.
bool ZRDashboardViewController::showMobileResponses()
{
    if (!m_mobileResponsesWindowController) {
        m_mobileResponsesWindowController = instantiateInitial<WindowController>(kMobileResponsesStoryboardName);
        if (!m_mobileResponsesWindowController)
            return false;
        // The mode is set once, right after creation. The cast gives null for contents of another
        // type, which then keep their own mode.
        if (auto* container = qobject_cast<ZRMobileResponsesContainerViewController*>(
                m_mobileResponsesWindowController->contentViewController()))
            container->setContainerMode(kDashboardContainerMode);
    }
    showAndRaise(*m_mobileResponsesWindowController);
    return m_mobileResponsesWindowController->window() && m_mobileResponsesWindowController->window()->isVisible();
}

// Shows the polling strip and marks Freestand polling as on. The mark is set only after the window
// has been obtained, so a failure leaves the state unchanged, and endFreestandSession() takes it
// back.
bool ZRDashboardViewController::showFreestandWindow()
{
    if (!m_freestandWindowController)
        m_freestandWindowController = instantiateInitial<WindowController>(kFreestandStoryboardName);
    if (!m_freestandWindowController) {
        m_services.logger->log(QStringLiteral("Freestand window not available"), kSource, ZRLogLevel::error);
        return false;
    }
    showAndRaise(*m_freestandWindowController);
    if (m_services.appDelegate)
        m_services.appDelegate->setFreestandPolling(true);
    return true;
}

// Swaps the mobile responses window for the Freestand window once a session exists. If Freestand
// was already running, the session window is closed and nothing is opened or reported again.
void ZRDashboardViewController::mobileResponsesSessionCreated()
{
    if (!m_services.appDelegate)
        return;
    // Read before showFreestandWindow(), which sets the same flag; read afterwards it would be
    // true and the start would not be reported.
    const bool running = m_services.appDelegate->freestandPolling();
    if (m_mobileResponsesWindowController)
        m_mobileResponsesWindowController->close();
    if (running)
        return;
    if (!showFreestandWindow()) {
        // startFreestand() may have hidden the dashboard and the session window has just been
        // closed, so without this a failure would leave the user with no window.
        bringDashboardToFront();
        return;
    }
    // Reached only when the Freestand window was shown, so a failed start is not counted.
    m_services.analyticsReporter->reportPresentationStarted();
    m_services.analyticsReporter->reportFreestandStarted();
}

void ZRDashboardViewController::simulatedSessionStarted()
{
    // Set before any window opens, and also when there is no application delegate and the method
    // ends at the next check.
    m_services.pollingSession->setAllowSimulated(true);
    if (!m_services.appDelegate)
        return;
    if (m_mobileResponsesWindowController)
        m_mobileResponsesWindowController->close();
    // An already running Freestand session is left as it is. The dashboard comes back only when a
    // window was needed and could not be had.
    if (!m_services.appDelegate->freestandPolling() && !showFreestandWindow())
        bringDashboardToFront();
}

// Undoes a session: it clears the questions, destroys the session window, reports the end, brings
// the dashboard back and destroys the strip last. Its notification is always queued, so the strip
// is not destroyed inside a call that posted it.
void ZRDashboardViewController::endFreestandSession()
{
    m_services.pollingSession->clearQuestions();
    m_services.pollingSession->clearPolledQuestions();
    if (m_mobileResponsesWindowController) {
        m_mobileResponsesWindowController->close();
        m_mobileResponsesWindowController.reset();
    }
    m_services.analyticsReporter->reportPresentationEnded();
    // Comes before the strip is destroyed, so the user has a window in front throughout.
    bringDashboardToFront();
    if (m_services.appDelegate)
        m_services.appDelegate->setFreestandPolling(false);
    // The strip may be the clicker controller's delegate, which other threads call: it stops
    // being called before it goes.
    m_services.remotePollController->setDelegate(nullptr);
    m_freestandWindowController.reset();
}

// Returns to the dashboard after a cancelled connection. Releasing the controller empties the
// member at once, so the next Freestand click creates a new window even while the old one waits to
// be deleted.
void ZRDashboardViewController::connectionCancelled()
{
    bringDashboardToFront();
    // The window posts the cancellation from its own handler: it goes once that has returned.
    if (m_mobileResponsesWindowController)
        m_mobileResponsesWindowController.release()->deleteLater();
}

void ZRDashboardViewController::bringDashboardToFront()
{
    QWidget* dashboardWindow = window();
    // Needed because startFreestand() hides this window; raising and activating alone would not
    // bring a hidden window back.
    dashboardWindow->show();
    dashboardWindow->raise();
    dashboardWindow->activateWindow();
}

// Ignores requests for the settings while Freestand polling is on. A missing application delegate
// counts as not polling. The settings button does not pass through here, as it calls
// showPreferences() directly.
void ZRDashboardViewController::preferencesRequested()
{
    if (!m_services.appDelegate || !m_services.appDelegate->freestandPolling())
        showPreferences();
}

void ZRDashboardViewController::showPreferences()
{
    // The mode is static and not tied to a controller, so it is set before the storyboard creates
    // the one that is to be shown.
    ZRSettingsViewController::setSettingsMode(kDashboardSettingsMode);
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    // The modal run needs an existing window. Without one the controller is dropped, so the member
    // does not keep something unusable.
    if (!m_settingsWindowController || !m_settingsWindowController->window()) {
        m_settingsWindowController.reset();
        return;
    }
    // The run shows the window: one made modal once it is visible would not be.
    ZRModalWindowController::runModal(*m_settingsWindowController,
                                      [dashboard = QPointer<ZRDashboardViewController>(this)] {
                                          if (dashboard)
                                              dashboard->m_settingsWindowController.reset();
                                      });
    // runModal() returns while the window is still open, and the callback frees the controller
    // once the run ends. The dereference here relies on that order.
    showAndRaise(*m_settingsWindowController);
}

// Opens the clicker settings alone, for the receiver button. It follows the same steps as
// showPreferences() but sets no settings mode, and it keeps its controller in a member of its own,
// so the two windows do not replace each other.
void ZRDashboardViewController::showConnectionPreferences()
{
    m_connectionPreferencesWindowController =
        instantiate<WindowController>(kSettingsStoryboardName, QStringLiteral("ClickerSettingsWindow"));
    if (!m_connectionPreferencesWindowController || !m_connectionPreferencesWindowController->window()) {
        m_connectionPreferencesWindowController.reset();
        return;
    }
    // The run shows the window: one made modal once it is visible would not be.
    ZRModalWindowController::runModal(*m_connectionPreferencesWindowController,
                                      [dashboard = QPointer<ZRDashboardViewController>(this)] {
                                          // The run can outlast the dashboard, and the guarded
                                          // pointer then turns this callback into a no-op.
                                          if (dashboard)
                                              dashboard->m_connectionPreferencesWindowController.reset();
                                      });
    showAndRaise(*m_connectionPreferencesWindowController);
}
