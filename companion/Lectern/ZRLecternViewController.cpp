/*
 * Builds the control strip, opens and closes polling from its buttons, and keeps its look, live
 * count and window position. A click runs through buttonClicked and togglePolling to openPolling,
 * either at once with the slide the proxy knows or after asking the add-in for it. The session's
 * answer comes back in openingFinished. Work that touches controls from another thread goes
 * through onMain, which drops it once the strip is gone. Request and generation numbers let late
 * timeouts and count ticks recognise that they are outdated.
 */
#include "Lectern/ZRLecternViewController.h"

#include "AppKit/WindowController.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Lectern/ZRConnectionInfoViewController.h"
#include "Lectern/ZRCountdownViewController.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "Lectern/ZRResultNavigationViewController.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "UI/Buttons/CustomNSButtonCell.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "UI/ZRPollingLabel.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRImageValidator.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKWebService/ZRVXBadRequestErrors.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QUuid>
#include <QVBoxLayout>

namespace {

const QString kSource = QStringLiteral("ZRLecternViewController");

// These buttons show only an icon, so the tool tip doubles as the accessible name.
CustomNSButtonCell* makeButton(const QString& objectName, const QString& imageName, const QString& toolTip)
{
    auto* button = new CustomNSButtonCell;
    button->setObjectName(objectName);
    button->setImageName(imageName);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setIconSize({26, 26});
    button->setMinimumSize(40, 40);
    return button;
}

// The type returned here matters to buttonClicked, which recognises the side-window buttons by
// casting to it and not by comparing each pointer.
ZRLecternSelectionButtonCell* makeToggle(const QString& objectName, const QString& imageName, const QString& title,
                                         const QString& toolTip)
{
    auto* button = new ZRLecternSelectionButtonCell(title);
    button->setObjectName(objectName);
    button->setImageName(imageName);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setIconSize({22, 22});
    button->setSelectedBackgroundColor(ZRNamedColors::primaryDark());
    button->setSelectedTitleAndIconColor(QColor(Qt::white));
    button->setUnselectedTitleAndIconColor(ZRNamedColors::customTextColor());
    button->setMinimumSize(64, 48);
    return button;
}

QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #D9D9D9;"));
    return line;
}

// Decides whether openPolling goes to the session at all. A slide without a guid has no question
// to look up; word cloud and unknown slides are refused even with one.
bool isPollable(const ZRSlideInfo& slide)
{
    return !slide.guid.isEmpty() && slide.slideType != ZRSlideType::wordCloudSlide
        && slide.slideType != ZRSlideType::unknown;
}

} // namespace

// The services must be in place before buildView, which dereferences several of them to construct
// the countdown, connection and navigation panels. A null pointer there would fail during
// construction, not at the first click.
ZRLecternViewController::ZRLecternViewController(Services services, QWidget* parent)
    : ViewController(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("lecternViewController"));
    buildView();
    commonInit();
}

// The order matters. Waits in pause() are ended first, then the observers are dropped, then the
// count thread is stopped and joined. That thread uses this object, including m_lifetime through
// onMain, so the lifetime guard may end only after the join.
ZRLecternViewController::~ZRLecternViewController()
{
    {
        // The flag is set under the mutex; otherwise a waiter that had just checked it, but was
        // not yet asleep, could miss the notification and sleep for its full duration.
        const std::lock_guard lock(m_waits->mutex);
        m_waits->cancelled = true;
    }
    m_waits->ended.notify_all();
    m_observers.clear();
    stopCountThread();
    {
        // Joining with m_countMutex held cannot deadlock as long as the thread's own loop never
        // takes that mutex. Keep it so when changing the loop.
        const std::lock_guard lock(m_countMutex);
        if (m_countThread.joinable())
            m_countThread.join();
    }
    m_lifetime.end();
}

// Most widgets are created without a parent. They get one when their row is added to the layout
// installed on this view, which then owns them, so a control left out of the rows would be neither
// shown nor deleted with the strip.
void ZRLecternViewController::buildView()
{
    m_pollingButton = makeButton(QStringLiteral("pollingButton"), QStringLiteral("play"),
                                 tr("Open polling", "polling button tool tip"));
    m_repollButton = makeButton(QStringLiteral("repollButton"), QStringLiteral("repoll"),
                                tr("Poll again", "repoll button tool tip"));
    m_addSlideButton = makeButton(QStringLiteral("addSlideButton"), QStringLiteral("add_slide"),
                                  tr("Add a slide", "add slide button tool tip"));

    m_pollingStatusLabel = new ZRPollingLabel;
    m_pollingStatusLabel->setObjectName(QStringLiteral("pollingStatusLabel"));
    m_pollingStatusLabel->setTextFormat(Qt::PlainText);
    m_pollingStatusLabel->setMinimumWidth(84);
    QPalette statusPalette = m_pollingStatusLabel->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::white);
    m_pollingStatusLabel->setPalette(statusPalette);

    m_responseImageView = new QLabel;
    m_responseImageView->setObjectName(QStringLiteral("responseImageView"));
    m_responseImageView->setPixmap(
        QPixmap::fromImage(ZRIconEngine::image(QStringLiteral("responses"), 22, ZRNamedColors::customTextColor())));
    m_responseCountLabel = new QLabel(QStringLiteral("0"));
    m_responseCountLabel->setObjectName(QStringLiteral("responseCountLabel"));
    m_responseCountLabel->setTextFormat(Qt::PlainText);
    QFont countFont = m_responseCountLabel->font();
    countFont.setPointSize(18);
    m_responseCountLabel->setFont(countFont);
    // Room for four digits is reserved, so the controls to the right do not shift as the count
    // grows from 9 to 10 or from 99 to 100.
    m_responseCountLabel->setMinimumWidth(QFontMetrics(countFont).horizontalAdvance(QStringLiteral("0000")));

    m_responsesButton =
        makeToggle(QStringLiteral("responsesButton"), QStringLiteral("responses"),
                   tr("Responses", "strip button title"), tr("Show responses", "strip button tool tip"));
    m_joinCodeButton = makeToggle(QStringLiteral("joinCodeButton"), QStringLiteral("qr_code"),
                                  tr("Join", "strip button title"), tr("Show the join code", "strip button tool tip"));
    m_usersButton =
        makeToggle(QStringLiteral("usersButton"), QStringLiteral("participants"),
                   tr("Participants", "strip button title"), tr("Show participants", "strip button tool tip"));
    m_chatButton = makeToggle(QStringLiteral("chatButton"), QStringLiteral("chat"), tr("Chat", "strip button title"),
                              tr("Show chat", "strip button tool tip"));

    m_resultsNavigationView = new QWidget;
    m_resultsNavigationView->setObjectName(QStringLiteral("resultsNavigationView"));
    auto* navigationLayout = new QHBoxLayout(m_resultsNavigationView);
    navigationLayout->setContentsMargins(0, 0, 0, 0);
    auto* navigation = new ZRResultNavigationViewController(
        {m_services.center, m_services.proxy, m_services.session, m_services.webService, m_services.analytics});
    navigation->setObjectName(QStringLiteral("resultNavigationViewController"));
    navigationLayout->addWidget(navigation);

    auto* countdown = new ZRCountdownViewController(*m_services.session, *m_services.analytics);
    countdown->setObjectName(QStringLiteral("countdownViewController"));
    m_countdown = countdown;
    auto* connection = new ZRConnectionInfoViewController(*m_services.mobileResponses, *m_services.session,
                                                          *m_services.remotePoll, *m_services.center);
    connection->setObjectName(QStringLiteral("connectionInfoViewController"));
    m_connectionInfo = connection;

    m_addSlideMenu = new QMenu(this);
    m_addSlideMenu->setObjectName(QStringLiteral("addSlideMenu"));
    m_menuItemCustom = m_addSlideMenu->addAction(tr("Custom Question…", "add slide menu item"));
    m_recentMenu = new QMenu(tr("Recent", "add slide menu item"), m_addSlideMenu);
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    m_menuItemRecent = m_addSlideMenu->addMenu(m_recentMenu);
    m_addSlideMenu->addSeparator();
    m_menuItemParticipantLeaders = m_addSlideMenu->addAction(tr("Participant Leaders", "add slide menu item"));
    m_menuItemTeamLeaders = m_addSlideMenu->addAction(tr("Team Leaders", "add slide menu item"));
    m_menuItemTeamRanking = m_addSlideMenu->addAction(tr("Team Ranking", "add slide menu item"));
    m_menuItemJoinSlide = m_addSlideMenu->addAction(tr("Join Slide", "add slide menu item"));
    connect(m_addSlideMenu, &QMenu::triggered, this, &ZRLecternViewController::menuItemClicked);

    // The polling controls and the side-window toggles above; the panels that come and go below.
    auto* controls = new QHBoxLayout;
    controls->setSpacing(6);
    controls->addWidget(m_pollingButton);
    controls->addWidget(m_repollButton);
    controls->addWidget(m_addSlideButton);
    controls->addWidget(separator());
    controls->addWidget(m_pollingStatusLabel);
    controls->addWidget(m_responseImageView);
    controls->addWidget(m_responseCountLabel);
    controls->addWidget(separator());
    controls->addWidget(m_responsesButton);
    controls->addWidget(m_joinCodeButton);
    controls->addWidget(m_usersButton);
    controls->addWidget(m_chatButton);
    auto* panels = new QHBoxLayout;
    panels->setSpacing(6);
    panels->addWidget(m_countdown);
    // The stretch factor gives spare width to the connection panel, so the countdown and the
    // result navigation keep to their own sizes.
    panels->addWidget(m_connectionInfo, 1);
    panels->addWidget(m_resultsNavigationView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(2);
    layout->addLayout(controls);
    layout->addLayout(panels);

    // The casts give the list one element type, as the buttons are of two classes. Each connection
    // captures its own button and passes it on as the sender that buttonClicked compares.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_pollingButton), static_cast<QAbstractButton*>(m_repollButton),
          static_cast<QAbstractButton*>(m_addSlideButton), static_cast<QAbstractButton*>(m_responsesButton),
          static_cast<QAbstractButton*>(m_joinCodeButton), static_cast<QAbstractButton*>(m_usersButton),
          static_cast<QAbstractButton*>(m_chatButton)})
        connect(button, &QAbstractButton::clicked, this, [this, button] { buttonClicked(button); });
}

// Sets the closed state by hand for the label only; the polling button already got its play icon
// and tool tip in buildView.
void ZRLecternViewController::viewDidLoad()
{
    m_resultsNavigationView->setHidden(true);
    m_pollingStatusLabel->setText(tr("Closed", "polling closed label"));
    m_pollingStatusLabel->setBackgroundColor(ZRNamedColors::dangerDark());
    updateRecentCustomQuestionMenu();
}

ZRCustomQuestionWindowController* ZRLecternViewController::customQuestionWindowController() const
{
    return m_customQuestionWindowController.get();
}

// The handle is taken on the calling thread, but whether the strip still exists is checked when
// the work runs on the main queue. Work must therefore use the reference it is given and not
// capture this.
void ZRLecternViewController::onMain(std::function<void(ZRLecternViewController&)> work)
{
    Dispatch::main().async([strip = m_lifetime.handle(this), work = std::move(work)] {
        if (ZRLecternViewController* alive = strip.alive())
            work(*alive);
    });
}

void ZRLecternViewController::onMainAfter(std::chrono::milliseconds delay,
                                          std::function<void(ZRLecternViewController&)> work)
{
    Dispatch::main().asyncAfter(delay, [strip = m_lifetime.handle(this), work = std::move(work)] {
        if (ZRLecternViewController* alive = strip.alive())
            work(*alive);
    });
}

// wait_for returns the value of its predicate, so a cancelled wait gives true and is negated here.
// A full wait returns true; a wait begun after cancellation returns false at once. Spurious
// wake-ups do not shorten it. Callers have to stop touching the strip on false.
bool ZRLecternViewController::pause(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_waits->mutex);
    return !m_waits->ended.wait_for(lock, duration, [this] { return m_waits->cancelled; });
}

void ZRLecternViewController::setPollingButtonsEnabled(bool enabled)
{
    m_pollingButton->setEnabled(enabled);
    m_repollButton->setEnabled(enabled);
}

void ZRLecternViewController::buttonClicked(QObject* sender)
{
    if (sender == m_pollingButton) {
        togglePolling(true);
    } else if (sender == m_repollButton) {
        m_services.analytics->reportRepoll();
        // The slide's animation timeline is reset before polling is toggled, so the reset script
        // is issued ahead of any request for the current slide.
        m_services.proxy->runScript(ZRPowerPointMacros::resetAnimationTimelineForCurrentSlide());
        togglePolling(true);
    } else if (sender == m_addSlideButton) {
        addSlideClicked();
    } else if (auto* toggle = qobject_cast<ZRLecternSelectionButtonCell*>(sender)) {
        sideWindowClicked(toggle);
    }
}

// Closes polling if it is open and otherwise opens it on the current slide. The buttons go off
// first, so that a second click cannot start another change while this one is under way.
void ZRLecternViewController::togglePolling(bool displayErrorOnFailure)
{
    setPollingButtonsEnabled(false);
    m_resultsNavigationView->setHidden(true);
    ZRPowerPointPollingSession& session = *m_services.session;
    if (session.polling()) {
        if (!session.isAnyTaskInProgress())
            session.closePolling();
        return;
    }
    const std::optional<ZRSlideInfo> current = m_services.proxy->currentSlideInfo();
    // The slide known to the proxy is used only when the proxy supports events. Otherwise the
    // add-in is asked, and polling opens when its answer arrives.
    if (m_services.proxy->eventsSupported() && current) {
        if (!session.isAnyTaskInProgress())
            openPolling(*current, displayErrorOnFailure);
        return;
    }
    requestCurrentSlide();
}

void ZRLecternViewController::requestCurrentSlide()
{
    // The add-in's answer opens polling; without one the buttons come back after a while.
    const quint64 request = ++m_lastSlideRequest;
    // The number is stored before the scripts run, so an answer that arrives while they are still
    // running can clear it without being overwritten afterwards.
    m_pendingSlideRequest = request;
    m_services.proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionOpenPolling));
    m_services.proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
    onMainAfter(m_services.slideInfoTimeout, [request](ZRLecternViewController& strip) {
        quint64 expected = request;
        // Only the timeout of the request still pending may act, and the exchange clears it in the
        // same step. If request 3 was answered the value is 0, and if request 4 has followed it is
        // 4; in both cases the timer of request 3 finds no match and returns.
        if (!strip.m_pendingSlideRequest.compare_exchange_strong(expected, 0))
            return;
        strip.m_services.logger->log(QStringLiteral("The add-in did not answer the request for the current slide"),
                                     kSource, ZRLogLevel::error);
        strip.setPollingButtonsEnabled(true);
    });
}

// Clearing the pending request first makes its timeout harmless. This can run on the thread that
// posted the add-in's answer, so even the early return re-enables the buttons through onMain.
void ZRLecternViewController::openPolling(const ZRSlideInfo& withSlideInfo, bool displayErrorOnFailure)
{
    m_pendingSlideRequest = 0;
    if (!isPollable(withSlideInfo)) {
        onMain([](ZRLecternViewController& strip) { strip.setPollingButtonsEnabled(true); });
        return;
    }
    const std::shared_ptr<ZRQuestion> question = m_services.session->question(withSlideInfo.guid);
    // The image path has to be settled before the session opens polling, because it is set on the
    // question that the session holds.
    if (question && question->questionType() == ZRQuestionType::hotSpot)
        prepareHotSpotImage(question);
    m_services.session->openPolling(withSlideInfo.guid,
                                    [strip = m_lifetime.handle(this), withSlideInfo,
                                     displayErrorOnFailure](bool success, const std::optional<ZRServiceError>& error) {
                                        // The session may answer after the strip is gone; the
                                        // result is then dropped. Otherwise the locked handle is
                                        // kept for the whole call.
                                        if (const auto held = strip.lock())
                                            held->openingFinished(withSlideInfo, displayErrorOnFailure, success, error);
                                    });
}

// Points a hot-spot question at its exported picture, or at a converted copy if the validator made
// one. It reports nothing to openPolling: with an unusable identifier the question keeps its file
// name and the opening goes on.
void ZRLecternViewController::prepareHotSpotImage(const std::shared_ptr<ZRQuestion>& question)
{
    const QString guid = question->guid();
    if (QUuid::fromString(guid).isNull()) {
        m_services.logger->log(QStringLiteral("Hot-spot question with an unusable identifier: ") + guid, kSource,
                               ZRLogLevel::error);
        return;
    }
    // The picture's name is the guid in capitals without hyphens:
    // 1b4e28ba-2fa1-11d2-883f-0016d3cca427 gives 1B4E28BA2FA111D2883F0016D3CCA427.png.
    const QString fileName = QString(guid).remove(u'-').toUpper() + QStringLiteral(".png");
    QString path = QDir(m_services.hotSpotImagesFolder).filePath(fileName);
    ZRImageValidator validator;
    validator.setOutputDirectory(m_services.hotSpotImportImagesFolder);
    // Only a conversion that also names its output replaces the path. Any other outcome, a failed
    // validation included, leaves the original path in use.
    const ZRImageValidationResult validation = validator.validate(path);
    if (validation.outcome == ZRImageValidationResult::Outcome::converted && validation.convertedPath)
        path = *validation.convertedPath;
    // The question is shared with the session, so its image is changed under the session's lock.
    // The validation above is done before taking it, which keeps file work out of the locked
    // section.
    const std::lock_guard lock(m_services.session->threadLock());
    if (auto* hotSpot = dynamic_cast<ZRHotSpotQuestion*>(question.get()))
        hotSpot->image().fileName = path;
}

ZRLecternViewController::OpenFailure
ZRLecternViewController::classifyOpenFailure(const std::optional<ZRServiceError>& error)
{
    // The cases are tried in order. A bad-request text decides alone: with the limit-reached code
    // the image is too large, and without it, or if the text does not parse, the result is other.
    // The error domain counts only when there is no such text.
    if (!error)
        return OpenFailure::other;
    const QVariant badRequest = error->userInfo.value(kBaseAPIBadRequestStringKey);
    if (badRequest.typeId() == QMetaType::QString) {
        const std::optional<ZRVXBadRequestErrors> errors = ZRVXBadRequestErrors::fromJson(badRequest.toString());
        return errors && errors->contains(ZRVXErrorCode::limitReached) ? OpenFailure::imageTooLarge
                                                                       : OpenFailure::other;
    }
    return error->domain == kContentServerUploadErrorDomain ? OpenFailure::uploadFailed : OpenFailure::other;
}

void ZRLecternViewController::openingFinished(const ZRSlideInfo& slide, bool displayErrorOnFailure, bool success,
                                              const std::optional<ZRServiceError>& error)
{
    if (success) {
        reportSlideOpen(slide, nullptr);
        return;
    }
    const OpenFailure failure = classifyOpenFailure(error);
    // The error is classified before the hop, so the queued work carries only two small values.
    // The two image failures are shown even if displayErrorOnFailure is false; that flag governs
    // just the general message. The buttons come back in each case, so the presenter can try
    // again.
    onMain([failure, displayErrorOnFailure](ZRLecternViewController& strip) {
        const QString title = kAppName.toString();
        if (failure == OpenFailure::imageTooLarge) {
            ZRAlertHandler::showAlert(
                title, tr("The image selected is too large. Image sizes must be 1mb or less.", "alert message"));
        } else if (failure == OpenFailure::uploadFailed) {
            ZRAlertHandler::showAlert(title, tr("Unable to upload image to the server.", "alert text"));
        } else if (displayErrorOnFailure) {
            ZRAlertHandler::showAlert(title, tr("Unable to open polling.", "alert text"));
        }
        strip.setPollingButtonsEnabled(true);
    });
}

// Each start takes a new generation, which its ticks carry to the main queue. Assigning a new
// jthread over one that is still joinable asks the old one to stop and joins it, so no two count
// threads run side by side.
void ZRLecternViewController::startCountThread()
{
    const quint64 generation = ++m_countGeneration;
    const std::lock_guard lock(m_countMutex);
    // The thread object holds its stop state from here on, so a close that comes before the
    // thread runs still stops it.
    m_countThread = std::jthread([this, generation](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any tick;
        std::unique_lock wait(mutex);
        while (!stop.stop_requested()) {
            const int count = m_services.session->responseCountForCurrentlyPolledQuestion();
            onMain([count, generation](ZRLecternViewController& strip) {
                // A tick may still be queued when polling closes. If it carries generation 3 and
                // stopCountThread has moved on to 4, it is dropped and cannot overwrite the label
                // later.
                if (strip.m_countGeneration == generation)
                    strip.m_responseCountLabel->setText(QString::number(count));
            });
            // The predicate is always false, so the wait ends only after the interval of 100 ms or
            // on a stop request, which wakes it early. The mutex is local and guards nothing; the
            // wait just needs one.
            tick.wait_for(wait, stop, kCountInterval, [] { return false; });
        }
    });
}

// The generation moves first, which outdates ticks already queued. The thread is only asked to
// stop and not joined, so the caller does not wait for a count being read.
void ZRLecternViewController::stopCountThread()
{
    ++m_countGeneration;
    const std::lock_guard lock(m_countMutex);
    m_countThread.request_stop();
}

bool ZRLecternViewController::countThreadRunning() const
{
    const std::lock_guard lock(m_countMutex);
    // A stopped thread stays joinable until it is replaced or joined, so joinable() alone would
    // still report it as running after a close.
    return m_countThread.joinable() && !m_countThread.get_stop_token().stop_requested();
}

// Clears the pending request, so that its timeout cannot turn the repoll button back on during an
// open poll. The polling button is enabled as the way to stop; repolling and adding slides are off
// until showClosedLook.
void ZRLecternViewController::showOpenedLook()
{
    m_pendingSlideRequest = 0;
    m_pollingButton->setEnabled(true);
    m_pollingButton->setImageName(QStringLiteral("stop"));
    const QString stop = tr("Stop Polling", "polling button tool tip");
    m_pollingButton->setToolTip(stop);
    m_pollingButton->setAccessibleName(stop);
    m_repollButton->setEnabled(false);
    m_addSlideButton->setEnabled(false);
    m_pollingStatusLabel->setText(tr("Open", "polling open label"));
    m_pollingStatusLabel->setBackgroundColor(ZRNamedColors::successDark());
    m_resultsNavigationView->setHidden(true);
}

// Undoes the button and label changes of showOpenedLook but leaves the result navigation as it is,
// since showing that panel is a separate decision.
void ZRLecternViewController::showClosedLook()
{
    m_pendingSlideRequest = 0;
    m_pollingButton->setEnabled(true);
    m_pollingButton->setImageName(QStringLiteral("play"));
    const QString open = tr("Open polling", "polling button tool tip");
    m_pollingButton->setToolTip(open);
    m_pollingButton->setAccessibleName(open);
    m_repollButton->setEnabled(true);
    m_addSlideButton->setEnabled(true);
    m_pollingStatusLabel->setText(tr("Closed", "polling closed label"));
    m_pollingStatusLabel->setBackgroundColor(ZRNamedColors::dangerDark());
}

// Takes all geometry as arguments, so it depends on no real screen. Without a primary area the
// fallback is the current frame unchanged.
QRect ZRLecternViewController::placedFrame(const QRect& current, const QRect& saved, const QList<QRect>& screenAreas,
                                           const std::optional<QRect>& primaryArea)
{
    QRect placed = current;
    if (primaryArea)
        placed.moveTopRight(primaryArea->topRight());
    // A saved frame of another width no longer fits the strip's layout and is ignored; a different
    // height is accepted.
    if (saved.isEmpty() || saved.width() != current.width())
        return placed;
    for (const QRect& area : screenAreas) {
        // The whole frame must lie in one area. A frame across two screens, or on a screen since
        // unplugged, falls back to the corner.
        if (area.contains(saved))
            return saved;
    }
    return placed;
}

void ZRLecternViewController::viewDidAppear()
{
    QWidget* strip = window();
    QList<QRect> areas;
    // The available geometry leaves out space reserved by the system, such as a taskbar or menu
    // bar, so the strip is not placed beneath it.
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    std::optional<QRect> primary;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        primary = screen->availableGeometry();
    const QRect saved = m_services.settings->systemSettings().lecternWindowPosition().toRect();
    strip->setGeometry(placedFrame(strip->geometry(), saved, areas, primary));
    m_responseCountLabel->setText(QStringLiteral("0"));
}

// Stores the same client geometry that viewDidAppear passes to setGeometry. Saving the outer frame
// instead would make the window drift by its decoration at each showing.
void ZRLecternViewController::viewDidDisappear()
{
    m_services.settings->systemSettings().setLecternWindowPosition(window()->geometry());
    m_services.settings->saveSettings();
}

void ZRLecternViewController::setWindowVisible(bool visible)
{
    // For a view not placed in a window, window() returns the view itself. It is then left alone,
    // so that only a real enclosing window is shown or hidden.
    if (QWidget* strip = window(); strip && strip != this)
        strip->setVisible(visible);
}
