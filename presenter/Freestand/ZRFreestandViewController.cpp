#include "Freestand/ZRFreestandViewController.h"

#include "AppKit/SheetWindow.h"
#include "AppKit/Storyboard.h"
#include "AppKit/StoryboardSegue.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Charts/ZRChartViewController.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Data Objects/Polling/ZRFreestandPollingSession.h"
#include "Data Objects/Questions/ZRQuestionGenerator.h"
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
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRJoinInfoViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRButtonHoverCell.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRModalWindowController.h"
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
#include <QWindow>

#include <condition_variable>

namespace {

const QString kSource = QStringLiteral("ZRFreestandViewController");
constexpr int kIconSize = 20;
constexpr int kIconButtonSize = 32;
constexpr int kCountdownBarHeight = 8;
constexpr int kMargin = 12;
constexpr int kSpacing = 8;
constexpr int kGroupSpacing = 16;
constexpr int kCornerRadius = 8;
constexpr int kChartAreaWidth = 640;
constexpr int kChartAreaHeight = 360;

template <class T>
std::unique_ptr<T> instantiateInitial(const QString& storyboard)
{
    return controllerCast<T>(Storyboard::named(storyboard).instantiateInitialController());
}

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
    button->setProperty("imageName", imageName);
    return button;
}

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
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
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    }
};

QString questionKind(const ZRQuestion& question)
{
    switch (question.questionType()) {
    case ZRQuestionType::shortAnswer:
        return QStringLiteral("SHORT_ANSWER");
    case ZRQuestionType::numericResponse:
        return QStringLiteral("NUMERIC");
    case ZRQuestionType::wordCloud:
        return QStringLiteral("WORD_CLOUD");
    case ZRQuestionType::hotSpot:
        return QStringLiteral("HOT_SPOT");
    default:
        break;
    }
    if (const auto* choice = dynamic_cast<const ZRMultipleChoiceQuestion*>(&question)) {
        if (choice->responseLimit() >= 2)
            return QStringLiteral("MULTIPLE_SELECT");
        if (choice->isTrueFalse())
            return QStringLiteral("TRUE_FALSE");
    }
    return QStringLiteral("MULTIPLE_CHOICE");
}

bool questionHasImage(const ZRQuestion& question)
{
    if (const auto* hotSpot = dynamic_cast<const ZRHotSpotQuestion*>(&question))
        return !hotSpot->image().imagePath.isEmpty();
    return !question.screenshotUrl().isEmpty();
}

template <class Content>
bool giveSession(WindowController* controller, const std::shared_ptr<ZRVelaPollingSession>& session)
{
    auto* content = qobject_cast<Content*>(controller ? controller->contentViewController() : nullptr);
    if (!content)
        return false;
    content->setPollingSession(session);
    return true;
}

} // namespace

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
    buildView();
    setupAppearance();
    m_labelResponseValue->setText(QStringLiteral("0"));
    m_labelResponseAnonymousHeading->setText(QStringLiteral("Responses"));
    showOpenPollingState();
    updateReceiverState();
    menuItemAnonymous()->setText(tr("Enable Anonymous", "menu text"));
    m_controllerOptionsMenu->setDelegate(this);
    m_controllerQuestionMenu->setDelegate(this);
    if (m_services.settings->softwareSettings().clickerSupportEnabled())
        m_services.remotePollController->setDelegate(this);

    NotificationCenter& center = *m_services.center;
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
    setCountdownControlsEnabled(false);
    Dispatch::main().async([strip = QPointer(this)] {
        if (strip)
            strip->showJoinInformationWindow();
    });
}

void ZRFreestandViewController::buildView()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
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
        m_menuQuestions->popup(
            m_btnOutletOpenClosePollingWithOptions->mapToGlobal(QPoint(0, m_customViewTopBarHolder->height() - 4)));
    });
    pollingButtons->addWidget(m_btnOutletOpenClosePolling);
    pollingButtons->addWidget(m_btnOutletOpenClosePollingWithOptions);
    bar->addWidget(m_customViewHolderOpenClosePollingButtons);
    bar->addSpacing(kGroupSpacing - kSpacing);

    auto* responses = new QVBoxLayout;
    responses->setSpacing(0);
    m_labelResponseAnonymousHeading = plainLabel(QStringLiteral("labelResponseAnonymousHeading"), {}, card);
    m_labelResponseAnonymousHeading->setStyleSheet(QStringLiteral("color: #6B7280;"));
    m_labelResponseAnonymousHeading->setAlignment(Qt::AlignHCenter);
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
    connect(m_btnOutletShowChart, &QPushButton::clicked, this, [this](bool on) { setChartVisible(on); });
    m_btnOutletOptions = iconButton(QStringLiteral("btnOutletOptions"), QStringLiteral("options"),
                                    tr("Options", "options button tool tip"), m_customViewTopBarHolder);
    connect(m_btnOutletOptions, &QPushButton::clicked, this, [this] {
        const QSize menuSize = m_menuOptions->sizeHint();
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
    m_btnOutletEnd->setStyleSheet(m_btnOutletEnd->styleSheet() + QStringLiteral("QPushButton { color: #C62828; }"));
    connect(m_btnOutletEnd, &QPushButton::clicked, this, [this] {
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
        if (item == m_controllerOptionsMenu->menuItemPreferences())
            m_menuOptions->addSeparator();
        m_menuOptions->addAction(item);
    }
    m_controllerOptionsMenu->menuItemAnonymous()->setObjectName(QStringLiteral("menuItemAnonymous"));

    m_controllerQuestionMenu = std::make_unique<ZRQuestionMenuController>();
    m_controllerQuestionMenu->makeMenuItems(this);
    m_menuQuestions = std::make_unique<QMenu>();
    m_menuQuestions->setObjectName(QStringLiteral("menuQuestions"));
    QMenu* multipleChoice = m_menuQuestions->addMenu(tr("Multiple Choice", "question menu entry"));
    QMenu* multipleSelect = m_menuQuestions->addMenu(tr("Multiple Select", "question menu entry"));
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
    return m_controllerOptionsMenu ? m_controllerOptionsMenu->menuItemAnonymous() : nullptr;
}

void ZRFreestandViewController::setupAppearance()
{
    m_customViewTopBarHolder->show();
    m_containerViewGraphHolder->hide();
}

void ZRFreestandViewController::placeWindow()
{
    QWidget* strip = window();
    if (strip == this)
        return;
    // Sized as it will show: the style's fonts and margins come with polishing.
    for (QWidget* child : strip->findChildren<QWidget*>())
        child->ensurePolished();
    strip->adjustSize();
    const QRectF saved = m_services.settings->systemSettings().freestandWindowFrame();
    QList<QRect> screens;
    for (QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (const auto position = ZRFreestandWindowFrame::restoredPosition(saved, strip->size(), screens)) {
        strip->move(*position);
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        strip->move(ZRFreestandWindowFrame::defaultPosition(strip->size(), screen->availableGeometry()));
}

void ZRFreestandViewController::viewDidDisappear()
{
    QWidget* strip = window();
    if (strip == this)
        return;
    m_services.settings->systemSettings().setFreestandWindowFrame(
        ZRFreestandWindowFrame::savedFrame(strip->frameGeometry()));
}

void ZRFreestandViewController::onMain(std::function<void()> work)
{
    if (Dispatch::isMainThread()) {
        work();
        return;
    }
    Dispatch::main().async([strip = m_lifetime.handle(this), work = std::move(work)] {
        if (!strip.expired())
            work();
    });
}

void ZRFreestandViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationPollingOpened) {
        startResponseCountThread();
        onMain([this] {
            showClosePollingState();
            resetCountdown();
            setCountdownControlsEnabled(true);
        });
    } else if (name == kNotificationPollingClosed) {
        stopResponseCountThread();
        onMain([this] { pollingClosedUpdate(); });
    } else if (name == kNotificationEndSessionCancelled) {
        onMain([this] {
            if (window() == this)
                return;
            window()->show();
            window()->raise();
            window()->activateWindow();
        });
    } else if (name == kNotificationUpdateLiveChart) {
        const auto* question = notification.object(kNotificationUpdateLiveChart);
        if (!question || !*question)
            return;
        onMain([this, question = *question] {
            if (m_chartVisible)
                showQuestionInChart(question);
        });
    } else if (name == kNotificationQuitFreestand) {
        onMain([this] { endSession(); });
    } else if (name == kNotificationShowPreferences) {
        onMain([this] {
            if (window() != this && !hasAttachedSheet())
                showPreferences();
        });
    } else if (name == kNotificationIgnoreReconnect) {
        onMain([this] { endSessionFromService(); });
    } else if (name == kNotificationNoOrphanedSessionsFound) {
        if (m_services.sessionRunning && m_services.sessionRunning())
            return;
        onMain([this] { endSessionFromService(); });
    } else if (name == kNotificationRemotePollStatusUpdated || name == kNotificationRemotePollStateChanged
               || name == kNotificationClickerSettingsReset) {
        onMain([this] { updateReceiverState(); });
    } else if (name == kNotificationTeamCreated) {
        const QVariant count = notification.userInfo().value(QStringLiteral("count"));
        const QVariant teamType = notification.userInfo().value(QStringLiteral("teamType"));
        if (count.typeId() != QMetaType::Int || teamType.typeId() != QMetaType::QString)
            return;
        m_services.analyticsReporter->reportTeamsCreated(count.toInt(), teamType.toString());
    } else if (name == kNotificationEndSessionFreestand) {
        onMain([this] { tearDownSession(); });
    }
}

// Polling flow.

void ZRFreestandViewController::togglePolling()
{
    if (m_services.session->polling()) {
        m_services.session->closePolling();
        return;
    }
    openPolling(ZRQuestionGenerator::multipleChoiceQuestion(
        m_services.settings->softwareSettings().freestandAnswerCount(), false));
}

void ZRFreestandViewController::openPolling(const std::shared_ptr<ZRQuestion>& withQuestion)
{
    const std::shared_ptr<ZRQuestion>& question = withQuestion;
    if (!question)
        return;
    setPollingControlsBusy(true);
    const ZRSoftwareSettings& software = m_services.settings->softwareSettings();
    question->setHasCountdownTimer(m_footerViewController && m_footerViewController->countdownTimerVisible());
    if (question->hasCountdownTimer())
        question->setCountdownTime(software.freestandCountdownTime());
    question->setAnonymous(m_anonymousEnabled);
    if (question->questionType() == ZRQuestionType::hotSpot || !software.freestandSendScreenshots()) {
        addQuestionAndOpenPolling(question);
        return;
    }
    withWindowsHidden([this, question] {
        QWindow* view = window() != this ? window()->windowHandle() : nullptr;
        ZRQuestionGenerator::uploadScreenshot(question, view, [strip = m_lifetime.handle(this), question] {
            if (const auto self = strip.lock())
                self->addQuestionAndOpenPolling(question);
        });
    });
}

void ZRFreestandViewController::addQuestionAndOpenPolling(const std::shared_ptr<ZRQuestion>& question)
{
    m_services.session->addQuestion(question);
    m_services.session->openPolling(question->guid(),
                                    [strip = m_lifetime.handle(this), question](bool success, const auto&) {
                                        if (const auto self = strip.lock())
                                            self->handleOpenPollingResult(success, question);
                                    });
}

void ZRFreestandViewController::handleOpenPollingResult(bool success, const std::shared_ptr<ZRQuestion>& question)
{
    if (!success) {
        onMain([this] {
            ZRAlertHandler::showAlert(kAppName.toString(), tr("Unable to open polling.", "alert text"));
            setPollingControlsBusy(false);
        });
        return;
    }
    onMain([this, question] {
        const ZRShowResultsType showResults = m_services.settings->softwareSettings().freestandShowResults();
        if (m_chartVisible) {
            if (showResults == ZRShowResultsType::afterPolling)
                setChartVisible(false);
            else
                showQuestionInChart(question);
        } else if (showResults == ZRShowResultsType::duringPolling) {
            setChartVisible(true);
        }
    });
    reportQuestionOpened(question);
}

void ZRFreestandViewController::reportQuestionOpened(const std::shared_ptr<ZRQuestion>& question)
{
    const std::shared_ptr<ZRQuestion> polled = m_services.session->currentlyPolledQuestion();
    const QString identifier = polled ? polled->questionId() : question->guid();
    m_services.analyticsReporter->reportQuestionOpened(identifier, questionKind(*question),
                                                       static_cast<int>(question->questionText().size()), false,
                                                       question->anonymous(), questionHasImage(*question), false);
}

void ZRFreestandViewController::captureHotSpotQuestion()
{
    if (window() == this || !window()->screen())
        return;
    withWindowsHidden([this] {
        // The capture works on the strip's own window; a child widget has no window of its own.
        const std::optional<QImage> picture = m_services.screenshot ? m_services.screenshot(window()) : std::nullopt;
        if (!picture) {
            m_services.logger->log(QStringLiteral("Unable to capture the screen for a hot spot question"), kSource,
                                   ZRLogLevel::error);
            ZRAlertHandler::showAlert(kAppName.toString(),
                                      tr("Unable to capture the screen for a hot spot question.", "alert text"));
            return;
        }
        std::shared_ptr<ZRHotSpotQuestion> question = ZRQuestionGenerator::hotSpotQuestion(*picture);
        if (!question) {
            ZRAlertHandler::showAlert(kAppName.toString(),
                                      tr("Unable to save the screen picture for a hot spot question.", "alert text"));
            return;
        }
        openPolling(question);
    });
}

void ZRFreestandViewController::withWindowsHidden(std::function<void()> work)
{
    QList<QWidget*> shown;
    for (QWidget* side : sideWindows()) {
        if (side->isVisible())
            shown << side;
    }
    if (window() != this && window()->isVisible())
        shown << window();
    for (QWidget* each : shown)
        each->hide();
    // One turn of the event loop takes the windows off the screen; the wait lets the compositor catch up.
    Dispatch::main().asyncAfter(m_services.captureSettleTime,
                                [strip = m_lifetime.handle(this), shown, work = std::move(work)] {
                                    if (strip.expired())
                                        return;
                                    work();
                                    for (QWidget* each : shown) {
                                        if (each)
                                            each->show();
                                    }
                                });
}

void ZRFreestandViewController::setPollingControlsBusy(bool busy)
{
    m_btnOutletOpenClosePolling->setEnabled(!busy);
    m_btnOutletOpenClosePollingWithOptions->setEnabled(!busy);
    menuItemAnonymous()->setEnabled(!busy);
}

void ZRFreestandViewController::showOpenPollingState()
{
    setPollingControlsBusy(false);
    m_btnOutletOpenClosePolling->setText(tr("Open", "open polling button text"));
    m_btnOutletOpenClosePolling->setToolTip(tr("Open polling", "open polling button tool tip"));
    m_btnOutletOpenClosePolling->setIcon(icon(QStringLiteral("icon-poll-open"), Qt::white));
    m_btnOutletOpenClosePolling->setProperty("imageName", QStringLiteral("icon-poll-open"));
}

void ZRFreestandViewController::showClosePollingState()
{
    m_btnOutletOpenClosePolling->setEnabled(true);
    m_btnOutletOpenClosePolling->setText(tr("Close", "close polling button text"));
    m_btnOutletOpenClosePolling->setToolTip(tr("Close polling", "close polling button tooltip"));
    m_btnOutletOpenClosePolling->setIcon(icon(QStringLiteral("icon-poll-close"), Qt::white));
    m_btnOutletOpenClosePolling->setProperty("imageName", QStringLiteral("icon-poll-close"));
    m_btnOutletOpenClosePollingWithOptions->setEnabled(false);
}

void ZRFreestandViewController::pollingClosedUpdate()
{
    showOpenPollingState();
    resetCountdown();
    setCountdownControlsEnabled(false);
    if (m_services.settings->softwareSettings().freestandShowResults() == ZRShowResultsType::afterPolling
        && !m_chartVisible && m_services.session->lastPolledQuestion() && expanded()) {
        setChartVisible(true);
        return;
    }
    if (m_chartVisible)
        refreshChartContent();
}

void ZRFreestandViewController::setChartVisible(bool visible)
{
    m_btnOutletShowChart->setChecked(visible);
    if (visible) {
        showChartArea();
        m_btnOutletShowChart->setText(QStringLiteral("Hide"));
    } else {
        m_customViewTopBarHolder->hide();
        m_containerViewGraphHolder->hide();
        m_customViewTopBarHolder->show();
        clearChart();
        m_btnOutletShowChart->setText(QStringLiteral("Show"));
    }
    m_chartVisible = visible;
    relayout();
}

void ZRFreestandViewController::showChartArea()
{
    m_customViewTopBarHolder->hide();
    m_containerViewGraphHolder->hide();
    refreshChartContent();
    m_customViewTopBarHolder->show();
    m_containerViewGraphHolder->show();
}

void ZRFreestandViewController::refreshChartContent()
{
    const std::shared_ptr<ZRQuestion> polled = m_services.session->currentlyPolledQuestion();
    const std::shared_ptr<ZRQuestion> last = m_services.session->lastPolledQuestion();
    if (m_services.session->polling() && polled)
        showQuestionInChart(polled);
    else if (!m_services.session->polling() && last)
        showQuestionInChart(last);
    else
        clearChart();
}

void ZRFreestandViewController::showQuestionInChart(const std::shared_ptr<ZRQuestion>& question)
{
    m_chartQuestion = question;
    if (m_lecternContentContainerViewController)
        m_lecternContentContainerViewController->showQuestion(question);
}

void ZRFreestandViewController::clearChart()
{
    m_chartQuestion.reset();
    if (!m_lecternContentContainerViewController)
        return;
    m_lecternContentContainerViewController->setChartViewController(nullptr);
    m_lecternContentContainerViewController->performSegue(QStringLiteral("showNoResultsView"));
}

ZRLecternContentContainerViewController* ZRFreestandViewController::lecternContentContainerViewController() const
{
    return m_lecternContentContainerViewController;
}

void ZRFreestandViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    if (segue.identifier() != QLatin1String("lecternContentContainerView"))
        return;
    m_lecternContentContainerViewController =
        qobject_cast<ZRLecternContentContainerViewController*>(segue.destinationController());
    displayViewController(m_lecternContentContainerViewController, m_containerViewGraphHolder);
}

void ZRFreestandViewController::relayout()
{
    QWidget* strip = window();
    if (strip == this)
        return;
    // The strip grows and shrinks from its top-left corner.
    const QPoint corner = strip->pos();
    strip->adjustSize();
    strip->move(corner);
    if (strip->isVisible())
        WindowPlacement::keepOnScreen(strip);
}

// End of the session.

void ZRFreestandViewController::endSession()
{
    m_services.center->post(kNotificationEndSessionPrompt, ZREndMobileResponsesAction::endFreestand);
}

void ZRFreestandViewController::endSessionFromService()
{
    hideWindows();
    m_services.center->post(kNotificationEndSessionFreestand);
}

void ZRFreestandViewController::tearDownSession()
{
    if (m_sessionEnded)
        return;
    m_sessionEnded = true;
    hideWindows();
    stopCountdownTimer();
    if (m_services.session->polling())
        m_services.session->closePolling();
    m_services.session->clearTeams();
    m_services.simulatedPolling->endTeams();
    m_services.session->setAllowSimulated(false);
    // Leaving simulated mode sends the simulated participants away.
    m_services.simulatedPolling->stop();
}

void ZRFreestandViewController::hideWindows()
{
    for (QWidget* side : sideWindows())
        side->hide();
    if (window() != this)
        window()->hide();
}

QList<QWidget*> ZRFreestandViewController::sideWindows() const
{
    QList<QWidget*> windows;
    for (WindowController* controller : {m_windowControllerChat.get(), m_windowControllerParticipant.get(),
                                         m_windowControllerResponses.get(), m_windowControllerJoinInfo.get()}) {
        if (controller && controller->window())
            windows << controller->window();
    }
    return windows;
}

// Response count.

void ZRFreestandViewController::startResponseCountThread()
{
    std::jthread previous;
    {
        const std::lock_guard lock(m_countThreadMutex);
        previous = std::move(m_countThread);
        const quint64 generation = ++m_countGeneration;
        m_countThread =
            std::jthread([this, generation](const std::stop_token& stop) { runResponseCountThread(stop, generation); });
    }
}

void ZRFreestandViewController::stopResponseCountThread()
{
    std::jthread running;
    {
        const std::lock_guard lock(m_countThreadMutex);
        ++m_countGeneration;
        running = std::move(m_countThread);
    }
    // Ends here: the stop wakes its wait at once.
}

bool ZRFreestandViewController::responseCountThreadRunning() const
{
    const std::lock_guard lock(m_countThreadMutex);
    return m_countThread.joinable();
}

void ZRFreestandViewController::runResponseCountThread(const std::stop_token& stop, quint64 generation)
{
    const std::shared_ptr<ZRVelaPollingSession> session = m_services.session;
    const auto handle = m_lifetime.handle(this);
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, m_services.responseCountInterval, [] { return false; })) {
        if (stop.stop_requested())
            return;
        const int count = session->responseCountForCurrentlyPolledQuestion();
        Dispatch::main().async([handle, generation, count] {
            if (ZRFreestandViewController* strip = handle.alive())
                strip->showResponseCount(generation, count);
        });
    }
}

void ZRFreestandViewController::showResponseCount(quint64 generation, int count)
{
    // A tick of a poll that has closed since leaves the closed look alone.
    if (generation != m_countGeneration)
        return;
    m_labelResponseValue->setText(QString::number(count));
}

// Countdown.

int ZRFreestandViewController::countdownSetting() const
{
    return m_services.settings->softwareSettings().freestandCountdownTime();
}

bool ZRFreestandViewController::countdownRunning() const
{
    return m_progressCountdownTimer->isActive();
}

void ZRFreestandViewController::updateCountdownLabel()
{
    const int seconds = m_countdown.seconds();
    m_lblProgressCountdown->setText(ZRFreestandCountdown::label(seconds));
    m_countdownProgressView->setProgress(ZRFreestandCountdown::progress(seconds, countdownSetting()));
}

void ZRFreestandViewController::updateCountdownImage()
{
    const QString name = countdownRunning() ? QStringLiteral("ic_pause_thin") : QStringLiteral("ic_timer");
    m_imgProgressCountdown->setPixmap(QPixmap::fromImage(ZRIconEngine::image(name, kIconSize, Qt::black)));
    m_imgProgressCountdown->setProperty("imageName", name);
}

void ZRFreestandViewController::stopCountdownTimer()
{
    m_progressCountdownTimer->stop();
}

void ZRFreestandViewController::resetCountdown()
{
    stopCountdownTimer();
    updateCountdownImage();
    m_countdown.reset(countdownSetting());
    updateCountdownLabel();
}

void ZRFreestandViewController::setCountdownControlsEnabled(bool enabled)
{
    m_btnProgressCountdown->setEnabled(enabled);
    m_btnOutletIncrementCountdown->setEnabled(enabled);
    m_btnOutletDecrementCountdown->setEnabled(enabled);
}

void ZRFreestandViewController::handleCountdownChange(QObject* sender)
{
    if (sender == m_btnOutletIncrementCountdown) {
        if (m_countdown.increment())
            updateCountdownLabel();
    } else if (sender == m_btnOutletDecrementCountdown) {
        if (m_countdown.decrement())
            updateCountdownLabel();
    } else {
        updateCountdownLabel();
    }
}

void ZRFreestandViewController::startStopProgressTimer()
{
    if (countdownRunning())
        stopCountdownTimer();
    else
        startCountdownTimer();
    updateCountdownImage();
}

void ZRFreestandViewController::startCountdownTimer()
{
    m_progressCountdownTimer->start();
}

void ZRFreestandViewController::updateProgressCountdownTimer()
{
    const ZRFreestandCountdown::Tick tick = m_countdown.tick();
    if (tick.expired) {
        stopCountdownTimer();
        if (m_services.session->polling())
            m_services.session->closePolling();
    }
    m_lblProgressCountdown->setText(ZRFreestandCountdown::label(tick.shownSeconds));
    m_countdownProgressView->setProgress(ZRFreestandCountdown::progress(tick.shownSeconds, countdownSetting()));
}

// Layout.

bool ZRFreestandViewController::expanded() const
{
    return m_btnOutletExpand->isHidden();
}

void ZRFreestandViewController::shrink()
{
    setChartVisible(false);
    for (QPushButton* button : {m_btnOutletShrink, m_btnOutletShowChart, m_btnOutletOptions, m_btnOutletEnd})
        button->hide();
    m_btnOutletExpand->show();
    relayout();
}

void ZRFreestandViewController::expand()
{
    for (QPushButton* button : {m_btnOutletShrink, m_btnOutletShowChart, m_btnOutletOptions, m_btnOutletEnd})
        button->show();
    m_btnOutletExpand->hide();
    setChartVisible(true);
}

// Side windows and the options menu.

void ZRFreestandViewController::showSideWindow(WindowController* controller)
{
    controller->showWindow();
    if (QWidget* side = controller->window()) {
        side->raise();
        side->activateWindow();
    }
}

void ZRFreestandViewController::showChatWindow()
{
    if (giveSession<ZRChatViewController>(m_windowControllerChat.get(), m_services.session))
        showSideWindow(m_windowControllerChat.get());
}

void ZRFreestandViewController::showParticipantsWindow()
{
    if (giveSession<ZRParticipantViewController>(m_windowControllerParticipant.get(), m_services.session))
        showSideWindow(m_windowControllerParticipant.get());
}

void ZRFreestandViewController::showResponsesWindow()
{
    if (giveSession<ZRResponsesViewController>(m_windowControllerResponses.get(), m_services.session))
        showSideWindow(m_windowControllerResponses.get());
}

void ZRFreestandViewController::showJoinInformationWindow()
{
    if (giveSession<ZRJoinInfoViewController>(m_windowControllerJoinInfo.get(), m_services.session))
        showSideWindow(m_windowControllerJoinInfo.get());
}

void ZRFreestandViewController::toggleAnonymous()
{
    m_anonymousEnabled = !m_anonymousEnabled;
    menuItemAnonymous()->setText(m_anonymousEnabled ? tr("Disable Anonymous", "menu text")
                                                    : tr("Enable Anonymous", "menu text"));
    m_labelResponseAnonymousHeading->setText(m_anonymousEnabled ? QStringLiteral("Anonymous")
                                                                : QStringLiteral("Responses"));
}

bool ZRFreestandViewController::hasAttachedSheet() const
{
    const QWidget* strip = window();
    for (const SheetWindow* sheet : strip->findChildren<SheetWindow*>()) {
        if (sheet->isVisible())
            return true;
    }
    return false;
}

void ZRFreestandViewController::showPreferences()
{
    ZRSettingsViewController::setSettingsMode(ZRSettingsViewController::kFreestandSettingsMode);
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    if (!m_settingsWindowController)
        return;
    ViewController* content = m_settingsWindowController->contentViewController();
    if (window() == this || !content)
        return;
    SheetWindow* sheet = presentAsSheet(content);
    sheet->adjustSize();
    sheet->move(ZRFreestandWindowFrame::sheetPosition(window()->frameGeometry(), sheet->size()));
    connect(sheet, &QObject::destroyed, this, [this] {
        if (m_settingsWindowController)
            m_settingsWindowController.release()->deleteLater();
    });
}

void ZRFreestandViewController::showClickerSettings()
{
    m_connectionPreferencesWindowController = controllerCast<WindowController>(
        Storyboard::named(kSettingsStoryboardName).instantiateController(kClickerSettingsWindowIdentifier));
    auto* modal = qobject_cast<ZRModalWindowController*>(m_connectionPreferencesWindowController.get());
    if (!modal || !modal->window()) {
        m_connectionPreferencesWindowController.reset();
        return;
    }
    modal->runModal([strip = QPointer<ZRFreestandViewController>(this)] {
        if (strip)
            strip->m_connectionPreferencesWindowController.reset();
    });
}

// Receiver.

void ZRFreestandViewController::updateReceiverState()
{
    const bool enabled = m_services.settings->softwareSettings().clickerSupportEnabled();
    const QString name = enabled ? QStringLiteral("ic_receiver") : QStringLiteral("ic_receiver_disabled");
    m_receiverButton->setIcon(icon(name));
    m_receiverButton->setProperty("imageName", name);
    m_receiverButton->setToolTip(tr("Clicker settings", "receiver button tool tip"));
}

void ZRFreestandViewController::remotePollExited()
{
    Dispatch::main().async([strip = m_lifetime.handle(this)] {
        if (ZRFreestandViewController* alive = strip.alive())
            alive->showClickerDisconnectedAlert();
    });
}

void ZRFreestandViewController::mobileResponsesConnectionError()
{
    remotePollExited();
}

void ZRFreestandViewController::displayError(const QString& message)
{
    Dispatch::main().async([strip = m_lifetime.handle(this), message] {
        if (ZRFreestandViewController* alive = strip.alive())
            alive->showErrorAlert(message);
    });
}

void ZRFreestandViewController::showClickerDisconnectedAlert()
{
    showErrorAlert(tr("Clicker support has been disconnected.", "disconnected message"));
}

void ZRFreestandViewController::showErrorAlert(const QString& message)
{
    ZRAlertHandler::showAlert(kAppName.toString(), message, {tr("Close", "button text")}, {});
}
