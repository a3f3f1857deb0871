/*
 * Runs the presenter's control strip: it builds the bar, chart area and menus in code, then
 * follows the polling session through notifications. These may arrive on any thread, so one
 * callback sorts them by name and hands the widget work to the main thread through onMain. The
 * view must be built before the observers are registered, since their handlers use its widgets.
 * The window's place is restored from the settings by placeWindow and saved again when the view
 * disappears.
 */
#include "Freestand/ZRFreestandViewController.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Charts/ZRChartViewController.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRFreestandPollingButtonCell.h"
#include "Freestand/ZRFreestandWindowFrame.h"
#include "Freestand/ZRLecternFooterViewController.h"
#include "Freestand/ZROptionsMenuController.h"
#include "Freestand/ZRQuestionMenuController.h"
#include "Freestand/ZRSessionInformationViewController.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRButtonHoverCell.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRProgressBarView.h"
#include "ZKUI/ZRWindowLook.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZRPresenterNotifications.h"

#include <QAction>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 20;
constexpr int kIconButtonSize = 32;
constexpr int kCountdownBarHeight = 8;
constexpr int kMargin = 12;
constexpr int kSpacing = 8;
constexpr int kGroupSpacing = 16;
constexpr int kCornerRadius = 8;
constexpr int kChartAreaWidth = 640;
constexpr int kChartAreaHeight = 360;

QIcon icon(const QString& name, const QColor& tint = ZRNamedColors::customTextColor())
{
    return ZRIconEngine::icon(name, tint);
}

QPushButton* iconButton(const QString& name, const QString& imageName, const QString& toolTip, QWidget* parent)
{
    auto* button = new ZRButtonHoverCell(parent);
    button->setObjectName(name);
    button->setIcon(icon(imageName));
    button->setIconSize(QSize(kIconSize, kIconSize));
    button->setFixedSize(kIconButtonSize, kIconButtonSize);
    button->setToolTip(toolTip);
    // The image name stays readable on the button as a dynamic property.
    button->setProperty("imageName", imageName);
    return button;
}

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text is forced because a QLabel otherwise guesses the format and would render a text
    // that looks like mark-up as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The strip's card: white with rounded corners, on the transparent window.
class ZRStripCard final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ZRNamedColors::customGray4(), 1));
        painter.setBrush(Qt::white);
        // A 1-pixel pen is centred on the outline, so the rectangle moves in by half a pixel on
        // each side: a card 100 wide is drawn from 0.5 to 99.5 and its border fills the outermost
        // pixels instead of being cut in half.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    }
};

} // namespace

// The companion windows are made here, before the view is loaded, while the strip's own widgets
// wait for viewDidLoad. The countdown timer is set up and connected but not started. Its interval
// is read from m_services because the parameter has already been moved from.
ZRFreestandViewController::ZRFreestandViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("freestandViewController"));
    m_windowControllerParticipant = instantiateInitial<WindowController>(QStringLiteral("ParticipantWindow"));
    m_windowControllerChat = instantiateInitial<WindowController>(QStringLiteral("ChatWindow"));
    m_windowControllerResponses = instantiateInitial<WindowController>(QStringLiteral("ResponsesWindow"));
    m_windowControllerJoinInfo = instantiateInitial<WindowController>(QStringLiteral("JoinInfoWindow"));
    m_progressCountdownTimer = new QTimer(this);
    m_progressCountdownTimer->setInterval(m_services.countdownInterval);
    connect(m_progressCountdownTimer, &QTimer::timeout, this, &ZRFreestandViewController::updateProgressCountdownTimer);
}

// Shuts down in order: first the observers go, so no new notification is taken on, then the
// response count thread stops, and then the lifetime ends, which makes work still queued by onMain
// drop itself. The remote poll controller outlasts this call, so it must not keep a delegate that
// is gone; a delegate set by someone else in the meantime is left alone.
ZRFreestandViewController::~ZRFreestandViewController()
{
    m_observers.clear();
    stopResponseCountThread();
    m_lifetime.end();
    if (m_services.remotePollController && m_services.remotePollController->delegate() == this)
        m_services.remotePollController->setDelegate(nullptr);
}

void ZRFreestandViewController::viewDidLoad()
{
    // Comes first because everything below uses the widgets and menu controllers it creates.
    buildView();
    setupAppearance();
    m_labelResponseValue->setText(QStringLiteral("0"));
    m_labelResponseAnonymousHeading->setText(QStringLiteral("Responses"));
    showOpenPollingState();
    updateReceiverState();
    menuItemAnonymous()->setText(tr("Enable Anonymous", "menu text"));
    m_controllerOptionsMenu->setDelegate(this);
    m_controllerQuestionMenu->setDelegate(this);
    // The setting is read once, while the view loads; turning clicker support on later does not
    // pass through this line.
    if (m_services.settings->softwareSettings().clickerSupportEnabled())
        m_services.remotePollController->setDelegate(this);

    NotificationCenter& center = *m_services.center;
    // One callback serves every observer and tells them apart by name. It captures the bare this
    // pointer, so the tokens kept in m_observers must be released before the strip goes, as the
    // destructor does.
    const auto callback = [this](const Notification& notification) { notificationCallback(notification); };
    m_observers.push_back(center.addObserver(kNotificationPollingOpened, callback));
    m_observers.push_back(center.addObserver(kNotificationPollingClosed, callback));
    m_observers.push_back(center.addObserver(kNotificationEndSessionCancelled, callback));
    m_observers.push_back(center.addObserver(kNotificationUpdateLiveChart, callback));
    m_observers.push_back(center.addObserver(kNotificationQuitFreestand, callback));
    m_observers.push_back(center.addObserver(kNotificationShowPreferences, callback));
    m_observers.push_back(center.addObserver(kNotificationIgnoreReconnect, callback));
    m_observers.push_back(center.addObserver(kNotificationNoOrphanedSessionsFound, callback));
    m_observers.push_back(center.addObserver(kNotificationRemotePollStatusUpdated, callback));
    m_observers.push_back(center.addObserver(kNotificationRemotePollStateChanged, callback));
    m_observers.push_back(center.addObserver(kNotificationClickerSettingsReset, callback));
    m_observers.push_back(center.addObserver(kNotificationTeamCreated, callback));
    // The end of the session, once the presenter confirmed it.
    m_observers.push_back(center.addObserver(kNotificationEndSessionFreestand, callback));

    m_countdownProgressView->setProgress(0);
    resetCountdown();
    // The controls start disabled; the notification that polling has opened enables them.
    setCountdownControlsEnabled(false);
    // Queued rather than called, so the join window comes up only after this method has returned
    // and the strip is fully set up. The QPointer covers a strip destroyed before then.
    Dispatch::main().async([strip = QPointer(this)] {
        if (strip)
            strip->showJoinInformationWindow();
    });
}

void ZRFreestandViewController::buildView()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The layout fixes the strip to its size hint, so it grows and shrinks by itself as the chart
    // area or other parts are shown and hidden, and cannot be resized by hand.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* card = new ZRStripCard(this);
    card->setObjectName(QStringLiteral("stripCard"));
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kMargin, kSpacing, kMargin, kSpacing);
    column->setSpacing(kSpacing);

    m_customViewTopBarHolder = new QWidget(card);
    m_customViewTopBarHolder->setObjectName(QStringLiteral("customViewTopBarHolder"));
    auto* bar = new QHBoxLayout(m_customViewTopBarHolder);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(kSpacing);

    auto* logo = plainLabel(QStringLiteral("expandedLogoView"), QStringLiteral("Corvina"), m_customViewTopBarHolder);
    ZRWindowLook::makeHeader(logo);
    logo->setStyleSheet(QStringLiteral("color: #2F6FEB;"));
    bar->addWidget(logo);

    m_receiverButton = new ZRButtonHoverCell(m_customViewTopBarHolder);
    m_receiverButton->setObjectName(QStringLiteral("receiverButton"));
    m_receiverButton->setIconSize(QSize(kIconSize, kIconSize));
    m_receiverButton->setFixedSize(kIconButtonSize, kIconButtonSize);
    connect(m_receiverButton, &QPushButton::clicked, this, &ZRFreestandViewController::showClickerSettings);
    bar->addWidget(m_receiverButton);

    m_customViewHolderOpenClosePollingButtons = new QWidget(m_customViewTopBarHolder);
    m_customViewHolderOpenClosePollingButtons->setObjectName(QStringLiteral("customViewHolderOpenClosePollingButtons"));
    auto* pollingButtons = new QHBoxLayout(m_customViewHolderOpenClosePollingButtons);
    pollingButtons->setContentsMargins(0, 0, 0, 0);
    pollingButtons->setSpacing(1);
    m_btnOutletOpenClosePolling = new ZRFreestandPollingButtonCell(m_customViewHolderOpenClosePollingButtons);
    m_btnOutletOpenClosePolling->setObjectName(QStringLiteral("btnOutletOpenClosePolling"));
    // The corners are given clockwise from the top left. This button rounds its left side and the
    // one beside it its right side; with 1 pixel between them they look like a single split
    // button.
    m_btnOutletOpenClosePolling->setCorners({true, false, false, true});
    m_btnOutletOpenClosePolling->setIconSize(QSize(kIconSize, kIconSize));
    m_btnOutletOpenClosePolling->setMinimumSize(104, 36);
    connect(m_btnOutletOpenClosePolling, &QPushButton::clicked, this, &ZRFreestandViewController::togglePolling);
    m_btnOutletOpenClosePollingWithOptions =
        new ZRFreestandPollingButtonCell(m_customViewHolderOpenClosePollingButtons);
    m_btnOutletOpenClosePollingWithOptions->setObjectName(QStringLiteral("btnOutletOpenClosePollingWithOptions"));
    m_btnOutletOpenClosePollingWithOptions->setCorners({false, true, true, false});
    m_btnOutletOpenClosePollingWithOptions->setIcon(icon(QStringLiteral("question_menu"), Qt::white));
    m_btnOutletOpenClosePollingWithOptions->setIconSize(QSize(kIconSize, kIconSize));
    m_btnOutletOpenClosePollingWithOptions->setToolTip(tr("Poll a question of your choice", "question menu tool tip"));
    m_btnOutletOpenClosePollingWithOptions->setMinimumSize(36, 36);
    connect(m_btnOutletOpenClosePollingWithOptions, &QPushButton::clicked, this, [this] {
        // popup returns at once, unlike exec, so the strip goes on handling events while the menu
        // is open. The position is given in the button's own coordinates and mapped to the screen.
        m_menuQuestions->popup(
            m_btnOutletOpenClosePollingWithOptions->mapToGlobal(QPoint(0, m_customViewTopBarHolder->height() - 4)));
    });
    pollingButtons->addWidget(m_btnOutletOpenClosePolling);
    pollingButtons->addWidget(m_btnOutletOpenClosePollingWithOptions);
    bar->addWidget(m_customViewHolderOpenClosePollingButtons);
    // Adds to the bar's regular spacing: 8 from the layout and 16 - 8 = 8 from here make a gap of
    // 16 between groups.
    bar->addSpacing(kGroupSpacing - kSpacing);

    auto* responses = new QVBoxLayout;
    responses->setSpacing(0);
    m_labelResponseAnonymousHeading = plainLabel(QStringLiteral("labelResponseAnonymousHeading"), {}, card);
    m_labelResponseAnonymousHeading->setStyleSheet(QStringLiteral("color: #6B7280;"));
    m_labelResponseAnonymousHeading->setAlignment(Qt::AlignHCenter);
    // Reserves room for the word "Anonymous" even while the heading reads "Responses", so a change
    // between the two does not shift the controls to its right.
    m_labelResponseAnonymousHeading->setMinimumWidth(
        m_labelResponseAnonymousHeading->fontMetrics().horizontalAdvance(QStringLiteral("Anonymous")) + 4);
    m_labelResponseValue = plainLabel(QStringLiteral("labelResponseValue"), {}, card);
    QFont figure = m_labelResponseValue->font();
    figure.setPointSize(20);
    m_labelResponseValue->setFont(figure);
    m_labelResponseValue->setAlignment(Qt::AlignHCenter);
    responses->addWidget(m_labelResponseAnonymousHeading);
    responses->addWidget(m_labelResponseValue);
    bar->addLayout(responses);
    bar->addSpacing(kGroupSpacing - kSpacing);

    m_countdownView = new QWidget(m_customViewTopBarHolder);
    m_countdownView->setObjectName(QStringLiteral("countdownView"));
    auto* countdown = new QGridLayout(m_countdownView);
    countdown->setContentsMargins(0, 0, 0, 0);
    countdown->setHorizontalSpacing(2);
    countdown->setVerticalSpacing(2);
    m_btnOutletDecrementCountdown =
        iconButton(QStringLiteral("btnOutletDecrementCountdown"), QStringLiteral("countdown_subtract"),
                   tr("10 seconds less", "countdown button tool tip"), m_countdownView);
    m_btnProgressCountdown = new ZRButtonHoverCell(m_countdownView);
    m_btnProgressCountdown->setObjectName(QStringLiteral("btnProgressCountdown"));
    m_btnProgressCountdown->setToolTip(tr("Start or pause the countdown", "countdown button tool tip"));
    auto* runLayout = new QHBoxLayout(m_btnProgressCountdown);
    runLayout->setContentsMargins(6, 0, 6, 0);
    runLayout->setSpacing(4);
    m_imgProgressCountdown = new QLabel(m_btnProgressCountdown);
    m_imgProgressCountdown->setObjectName(QStringLiteral("imgProgressCountdown"));
    // The icon and the time lie on top of the button as child widgets. They let mouse events
    // through, so a click or hover on them reaches the button itself.
    m_imgProgressCountdown->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_imgProgressCountdown->setFixedSize(kIconSize, kIconSize);
    m_lblProgressCountdown =
        plainLabel(QStringLiteral("lblProgressCountdown"), QStringLiteral("00:00"), m_btnProgressCountdown);
    m_lblProgressCountdown->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont countdownFont = m_lblProgressCountdown->font();
    countdownFont.setPointSize(14);
    countdownFont.setStyleHint(QFont::Monospace);
    countdownFont.setFamily(QStringLiteral("DejaVu Sans Mono"));
    m_lblProgressCountdown->setFont(countdownFont);
    const QFontMetrics countdownMetrics(countdownFont);
    // The widest countdown text, so the strip keeps its width while the countdown runs.
    const QSize labelSize(countdownMetrics.horizontalAdvance(QStringLiteral("00:00")) + 4, countdownMetrics.height());
    m_lblProgressCountdown->setMinimumSize(labelSize);
    runLayout->addWidget(m_imgProgressCountdown);
    runLayout->addWidget(m_lblProgressCountdown);
    // A push button takes its size from its own text and icon, not from a layout placed inside it,
    // so the width is added up by hand from the margins, icon, gap and label. For a label 60 wide
    // that is 6 + 20 + 4 + 60 + 6 = 96. Change this together with the numbers of runLayout.
    m_btnProgressCountdown->setMinimumSize(6 + kIconSize + 4 + labelSize.width() + 6, qMax(labelSize.height() + 4, 28));
    m_btnOutletIncrementCountdown =
        iconButton(QStringLiteral("btnOutletIncrementCountdown"), QStringLiteral("countdown_add"),
                   tr("10 seconds more", "countdown button tool tip"), m_countdownView);
    m_countdownProgressView = new ZRProgressBarView(m_countdownView);
    m_countdownProgressView->setObjectName(QStringLiteral("countdownProgressView"));
    m_countdownProgressView->setFixedHeight(kCountdownBarHeight);
    countdown->addWidget(m_btnOutletDecrementCountdown, 0, 0);
    countdown->addWidget(m_btnProgressCountdown, 0, 1);
    countdown->addWidget(m_btnOutletIncrementCountdown, 0, 2);
    // The progress bar spans all three columns below the buttons.
    countdown->addWidget(m_countdownProgressView, 1, 0, 1, 3);
    connect(m_btnOutletDecrementCountdown, &QPushButton::clicked, this,
            [this] { handleCountdownChange(m_btnOutletDecrementCountdown); });
    connect(m_btnOutletIncrementCountdown, &QPushButton::clicked, this,
            [this] { handleCountdownChange(m_btnOutletIncrementCountdown); });
    connect(m_btnProgressCountdown, &QPushButton::clicked, this, &ZRFreestandViewController::startStopProgressTimer);
    bar->addWidget(m_countdownView);

    m_btnOutletShowChart = new QPushButton(QStringLiteral("Show"), m_customViewTopBarHolder);
    m_btnOutletShowChart->setObjectName(QStringLiteral("btnOutletShowChart"));
    m_btnOutletShowChart->setCheckable(true);
    m_btnOutletShowChart->setToolTip(tr("Show or hide the chart", "chart button tool tip"));
    ZRWindowLook::makeSecondary(m_btnOutletShowChart);
    // The button is checkable, and clicked carries its new state, so the chart follows the button.
    // Changing the check state from code does not emit clicked and therefore does not come through
    // here.
    connect(m_btnOutletShowChart, &QPushButton::clicked, this, [this](bool on) { setChartVisible(on); });
    m_btnOutletOptions = iconButton(QStringLiteral("btnOutletOptions"), QStringLiteral("options"),
                                    tr("Options", "options button tool tip"), m_customViewTopBarHolder);
    connect(m_btnOutletOptions, &QPushButton::clicked, this, [this] {
        const QSize menuSize = m_menuOptions->sizeHint();
        // Lines up the right edges of menu and button: with a button 32 wide and a menu 200 wide,
        // x is -168. The size hint is used because a menu that has not been shown yet has no final
        // size.
        m_menuOptions->popup(m_btnOutletOptions->mapToGlobal(
            QPoint(m_btnOutletOptions->width() - menuSize.width(), m_customViewTopBarHolder->height() - 4)));
    });
    m_btnOutletShrink = iconButton(QStringLiteral("btnOutletShrink"), QStringLiteral("shrink"),
                                   tr("Shrink", "shrink button tool tip"), m_customViewTopBarHolder);
    connect(m_btnOutletShrink, &QPushButton::clicked, this, &ZRFreestandViewController::shrink);
    m_btnOutletExpand = iconButton(QStringLiteral("btnOutletExpand"), QStringLiteral("expand"),
                                   tr("Expand", "expand button tool tip"), m_customViewTopBarHolder);
    connect(m_btnOutletExpand, &QPushButton::clicked, this, &ZRFreestandViewController::expand);
    m_btnOutletEnd = new QPushButton(tr("End", "end session button text"), m_customViewTopBarHolder);
    m_btnOutletEnd->setObjectName(QStringLiteral("btnOutletEnd"));
    m_btnOutletEnd->setToolTip(tr("End the session", "end session button tool tip"));
    ZRWindowLook::makeSecondary(m_btnOutletEnd);
    // Appended to the existing style sheet, since setStyleSheet replaces the whole text and would
    // otherwise drop the secondary look.
    m_btnOutletEnd->setStyleSheet(m_btnOutletEnd->styleSheet() + QStringLiteral("QPushButton { color: #C62828; }"));
    connect(m_btnOutletEnd, &QPushButton::clicked, this, [this] {
        // The session ends only on answer 0, the place of "Yes" in the button list, so the order
        // of the two texts matters. The strip may be gone by the time the answer arrives, hence
        // the QPointer.
        ZRAlertHandler::showAlert(tr("End Session", "alert title text"),
                                  tr("Are you sure you want to end this session?", "alert message text"),
                                  {tr("Yes", "button text"), tr("No", "button text")},
                                  [strip = QPointer(this)](int answer) {
                                      if (strip && answer == 0)
                                          strip->endSession();
                                  });
    });
    bar->addWidget(m_btnOutletShowChart);
    bar->addWidget(m_btnOutletOptions);
    bar->addWidget(m_btnOutletShrink);
    bar->addWidget(m_btnOutletExpand);
    bar->addWidget(m_btnOutletEnd);
    // The strip starts expanded, so only the shrink button is offered at first.
    m_btnOutletExpand->hide();
    column->addWidget(m_customViewTopBarHolder);

    m_lecternSessionInfoView = new QWidget(card);
    m_lecternSessionInfoView->setObjectName(QStringLiteral("lecternSessionInfoView"));
    auto* sessionInfoLayout = new QVBoxLayout(m_lecternSessionInfoView);
    sessionInfoLayout->setContentsMargins(0, 0, 0, 0);
    sessionInfoLayout->addWidget(new ZRSessionInformationViewController(
        *m_services.mobileResponses, *m_services.remotePollController, *m_services.center, m_lecternSessionInfoView));
    column->addWidget(m_lecternSessionInfoView);

    m_containerViewGraphHolder = new QWidget(card);
    m_containerViewGraphHolder->setObjectName(QStringLiteral("containerViewGraphHolder"));
    m_containerViewGraphHolder->setMinimumSize(kChartAreaWidth, kChartAreaHeight);
    auto* chartLayout = new QVBoxLayout(m_containerViewGraphHolder);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    // With a factory in the services the chart content arrives through a segue, which must be
    // connected before it is performed. The lambda takes a copy of the factory and does not depend
    // on the strip. Without a factory a plain label fills the area.
    if (m_services.makeContentContainer) {
        connectSegue(QStringLiteral("lecternContentContainerView"),
                     [make = m_services.makeContentContainer]() -> std::unique_ptr<QObject> { return make(); });
        performSegue(QStringLiteral("lecternContentContainerView"));
    } else {
        auto* noResults = plainLabel(QStringLiteral("noResultsLabel"), tr("No results to show", "chart area text"),
                                     m_containerViewGraphHolder);
        noResults->setAlignment(Qt::AlignCenter);
        noResults->setStyleSheet(QStringLiteral("color: #6B7280;"));
        chartLayout->addWidget(noResults);
    }
    column->addWidget(m_containerViewGraphHolder);

    m_lecternFooterView = new QWidget(card);
    m_lecternFooterView->setObjectName(QStringLiteral("lecternFooterView"));
    auto* footerLayout = new QVBoxLayout(m_lecternFooterView);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    // Kept collapsed: the strip's own countdown is the one the presenter sees.
    m_footerViewController = new ZRLecternFooterViewController(*m_services.session, *m_services.settings,
                                                               *m_services.analyticsReporter, m_lecternFooterView);
    footerLayout->addWidget(m_footerViewController);
    m_footerViewController->view();
    m_lecternFooterView->hide();
    column->addWidget(m_lecternFooterView);

    // The menus come last, but still within buildView, because viewDidLoad sets the text of the
    // anonymous item and the delegates of both menu controllers right after it.
    buildMenus();
}

void ZRFreestandViewController::buildMenus()
{
    m_controllerOptionsMenu =
        std::make_unique<ZROptionsMenuController>(m_services.feedbackPageAddress, m_services.openURL);
    m_menuOptions = std::make_unique<QMenu>();
    m_menuOptions->setObjectName(QStringLiteral("menuOptions"));
    const QList<QAction*> options = m_controllerOptionsMenu->makeMenuItems(this);
    for (QAction* item : options) {
        // The separator goes in just before the preferences item, wherever that stands in the
        // list, and so divides it and what follows from the items above.
        if (item == m_controllerOptionsMenu->menuItemPreferences())
            m_menuOptions->addSeparator();
        // addAction with an existing action does not take ownership, so the menu only refers to
        // the item.
        m_menuOptions->addAction(item);
    }
    m_controllerOptionsMenu->menuItemAnonymous()->setObjectName(QStringLiteral("menuItemAnonymous"));

    m_controllerQuestionMenu = std::make_unique<ZRQuestionMenuController>();
    m_controllerQuestionMenu->makeMenuItems(this);
    m_menuQuestions = std::make_unique<QMenu>();
    m_menuQuestions->setObjectName(QStringLiteral("menuQuestions"));
    QMenu* multipleChoice = m_menuQuestions->addMenu(tr("Multiple Choice", "question menu entry"));
    QMenu* multipleSelect = m_menuQuestions->addMenu(tr("Multiple Select", "question menu entry"));
    // Both bounds are included. Each answer count gets one entry in either submenu, and the item
    // is looked up by that count.
    for (int answers = ZRQuestionMenuController::kFewestAnswers; answers <= ZRQuestionMenuController::kMostAnswers;
         ++answers) {
        multipleChoice->addAction(m_controllerQuestionMenu->menuItemMultipleChoice(answers));
        multipleSelect->addAction(m_controllerQuestionMenu->menuItemMultipleSelect(answers));
    }
    m_menuQuestions->addAction(m_controllerQuestionMenu->menuItemTrueFalse());
    m_menuQuestions->addAction(m_controllerQuestionMenu->menuItemShortAnswer());
    m_menuQuestions->addAction(m_controllerQuestionMenu->menuItemWordCloud());
    m_menuQuestions->addAction(m_controllerQuestionMenu->menuItemNumeric());
    m_menuQuestions->addAction(m_controllerQuestionMenu->menuItemHotspot());
}

QAction* ZRFreestandViewController::menuItemAnonymous() const
{
    // Null until buildMenus has made the controller, so a caller that may run before the view is
    // loaded has to check the result.
    return m_controllerOptionsMenu ? m_controllerOptionsMenu->menuItemAnonymous() : nullptr;
}

void ZRFreestandViewController::setupAppearance()
{
    m_customViewTopBarHolder->show();
    m_containerViewGraphHolder->hide();
}

// Restores the window to its saved place, or to the default one on the primary screen. It needs
// the strip to sit inside a window already, because a widget without a parent is its own window
// and there is nothing to move then.
void ZRFreestandViewController::placeWindow()
{
    QWidget* strip = window();
    if (strip == this)
        return;
    // Sized as it will show: the style's fonts and margins come with polishing.
    for (QWidget* child : strip->findChildren<QWidget*>())
        child->ensurePolished();
    // The size must be settled first, since both the restored and the default position are worked
    // out from it.
    strip->adjustSize();
    const QRectF saved = m_services.settings->systemSettings().freestandWindowFrame();
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // An empty result means that the saved frame gives no usable position on the present screens.
    // Without a primary screen as well, the window stays where it is.
    if (const auto position = ZRFreestandWindowFrame::restoredPosition(saved, strip->size(), screens)) {
        strip->move(*position);
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        strip->move(ZRFreestandWindowFrame::defaultPosition(strip->size(), screen->availableGeometry()));
}

// Saves the frame that placeWindow reads the next time. frameGeometry includes any window
// decoration, and a strip without a surrounding window saves nothing.
void ZRFreestandViewController::viewDidDisappear()
{
    QWidget* strip = window();
    if (strip == this)
        return;
    m_services.settings->systemSettings().setFreestandWindowFrame(
        ZRFreestandWindowFrame::savedFrame(strip->frameGeometry()));
}

// Runs work at once when already on the main thread, otherwise queues it there. Callers must not
// count on the work being done on return, and must capture by value whatever has to live until
// then.
void ZRFreestandViewController::onMain(std::function<void()> work)
{
    if (Dispatch::isMainThread()) {
        work();
        return;
    }
    Dispatch::main().async([strip = m_lifetime.handle(this), work = std::move(work)] {
        // Checked on the main thread, where widgets are also destroyed, so the strip cannot
        // disappear between this test and the work.
        if (!strip.expired())
            work();
    });
}

// Runs on the thread that posted the notification. Anything that touches widgets goes through
// onMain, while the response count thread is started and stopped directly, without waiting for the
// main thread.
void ZRFreestandViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationPollingOpened) {
        startResponseCountThread();
        onMain([this] {
            showClosePollingState();
            // Each newly opened poll starts with a fresh countdown, set before its controls become
            // usable.
            resetCountdown();
            setCountdownControlsEnabled(true);
        });
    } else if (name == kNotificationPollingClosed) {
        stopResponseCountThread();
        onMain([this] { pollingClosedUpdate(); });
    } else if (name == kNotificationEndSessionCancelled) {
        onMain([this] {
            // Without a surrounding window there is nothing to bring back. Otherwise showing comes
            // before raising and activating, which have an effect only on a visible window.
            if (window() == this)
                return;
            window()->show();
            window()->raise();
            window()->activateWindow();
        });
    } else if (name == kNotificationUpdateLiveChart) {
        const auto* question = notification.object(kNotificationUpdateLiveChart);
        // Covers both a notification that carries no object and one whose question pointer is
        // null.
        if (!question || !*question)
            return;
        // The shared pointer is copied into the work, because the notification is only borrowed
        // for this call. Whether the chart is visible is asked later, on the main thread, so an
        // update that arrives just before the chart is hidden is dropped.
        onMain([this, question = *question] {
            if (m_chartVisible)
                showQuestionInChart(question);
        });
    } else if (name == kNotificationQuitFreestand) {
        onMain([this] { endSession(); });
    } else if (name == kNotificationShowPreferences) {
        onMain([this] {
            // A request is ignored while a sheet is attached, so preferences do not open on top of
            // another dialog.
            if (window() != this && !hasAttachedSheet())
                showPreferences();
        });
    } else if (name == kNotificationIgnoreReconnect) {
        onMain([this] { endSessionFromService(); });
    } else if (name == kNotificationNoOrphanedSessionsFound) {
        // The question is put at once, on the posting thread. A running session is left alone; if
        // no function was supplied, the session counts as not running and is ended.
        if (m_services.sessionRunning && m_services.sessionRunning())
            return;
        onMain([this] { endSessionFromService(); });
    } else if (name == kNotificationRemotePollStatusUpdated || name == kNotificationRemotePollStateChanged
               || name == kNotificationClickerSettingsReset) {
        onMain([this] { updateReceiverState(); });
    } else if (name == kNotificationTeamCreated) {
        const QVariant count = notification.userInfo().value(QStringLiteral("count"));
        const QVariant teamType = notification.userInfo().value(QStringLiteral("teamType"));
        // The types must match exactly: a count stored as a 64-bit integer is ignored, even though
        // QVariant could convert it. This keeps a missing or malformed entry from being reported
        // as 0 teams.
        if (count.typeId() != QMetaType::Int || teamType.typeId() != QMetaType::QString)
            return;
        m_services.analyticsReporter->reportTeamsCreated(count.toInt(), teamType.toString());
    } else if (name == kNotificationEndSessionFreestand) {
        // Takes the session down directly, without the question asked by the End button, because
        // the confirmation has already been given by now.
        onMain([this] { tearDownSession(); });
    }
}
