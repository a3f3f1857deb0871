/*
 * Takes a question from creation to an open poll, shows its results in the chart area, counts its
 * responses and ends the session. openPolling fills in the countdown and anonymity, takes a
 * screenshot first if the settings ask for one, and passes the question to the session, whose
 * result decides what the chart shows. The callbacks given to the session and the uploader hold a
 * lifetime handle, so an answer that arrives after the strip is gone does nothing. Response counts
 * are read on a separate thread and shown on the main queue, with a generation number to discard
 * outdated ones.
 */
#include "Freestand/ZRFreestandViewController.h"

#include "AppKit/StoryboardSegue.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Charts/ZRChartViewController.h"
#include "Charts/ZRLecternContentContainerViewController.h"
#include "Data Objects/Questions/ZRQuestionGenerator.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Freestand/ZRFreestandPollingButtonCell.h"
#include "Freestand/ZRLecternFooterViewController.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRQuestionKind.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRIconEngine.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <condition_variable>

namespace {

const QString kSource = QStringLiteral("ZRFreestandViewController");

// A hot spot question carries its picture as an image path, while other kinds have at most a
// screenshot URL, so the type decides which of the two is tested.
bool questionHasImage(const ZRQuestion& question)
{
    if (const auto* hotSpot = dynamic_cast<const ZRHotSpotQuestion*>(&question))
        return !hotSpot->image().imagePath.isEmpty();
    return !question.screenshotUrl().isEmpty();
}

} // namespace

// Polling flow.

void ZRFreestandViewController::togglePolling()
{
    // One button serves both directions: an open poll is closed, and otherwise a new multiple
    // choice question is made with the answer count from the settings.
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
    // Locks the controls before any waiting starts, so a second click cannot open another question
    // meanwhile. A null question has already returned by now and leaves them usable. If opening
    // fails, handleOpenPollingResult unlocks them.
    setPollingControlsBusy(true);
    const ZRSoftwareSettings& software = m_services.settings->softwareSettings();
    // The question gets a countdown only when the footer exists and shows its timer. Without one,
    // the countdown time is not set at all.
    question->setHasCountdownTimer(m_footerViewController && m_footerViewController->countdownTimerVisible());
    if (question->hasCountdownTimer())
        question->setCountdownTime(software.freestandCountdownTime());
    question->setAnonymous(m_anonymousEnabled);
    // A hot spot question already brings its own picture, so it goes straight to the session, as
    // does every question when screenshots are turned off.
    if (question->questionType() == ZRQuestionType::hotSpot || !software.freestandSendScreenshots()) {
        addQuestionAndOpenPolling(question);
        return;
    }
    // This call only schedules the work and returns. The poll is therefore opened from the
    // upload's completion callback, not after this statement.
    withWindowsHidden([this, question] {
        // A view without a surrounding window passes a null window to the uploader.
        QWindow* view = window() != this ? window()->windowHandle() : nullptr;
        ZRQuestionGenerator::uploadScreenshot(question, view, [strip = m_lifetime.handle(this), question] {
            if (const auto self = strip.lock())
                self->addQuestionAndOpenPolling(question);
        });
    });
}

void ZRFreestandViewController::addQuestionAndOpenPolling(const std::shared_ptr<ZRQuestion>& question)
{
    // The question is added first because openPolling refers to it only by its guid.
    m_services.session->addQuestion(question);
    m_services.session->openPolling(question->guid(),
                                    [strip = m_lifetime.handle(this), question](bool success, const auto&) {
                                        if (const auto self = strip.lock())
                                            self->handleOpenPollingResult(success, question);
                                    });
}

// Changes to the controls and the chart go through onMain, so this does not depend on the thread
// on which the session reports its result.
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
        // A visible chart is hidden when results are due only after polling, and otherwise
        // switches to the new question. A hidden chart opens only for the setting that shows
        // results during polling; with other settings it stays hidden.
        if (m_chartVisible) {
            if (showResults == ZRShowResultsType::afterPolling)
                setChartVisible(false);
            else
                showQuestionInChart(question);
        } else if (showResults == ZRShowResultsType::duringPolling) {
            // Takes no question: the chart is filled by refreshChartContent, which asks the
            // session for the one being polled.
            setChartVisible(true);
        }
    });
    reportQuestionOpened(question);
}

void ZRFreestandViewController::reportQuestionOpened(const std::shared_ptr<ZRQuestion>& question)
{
    const std::shared_ptr<ZRQuestion> polled = m_services.session->currentlyPolledQuestion();
    // Prefers the id of the question the session is polling, and falls back to the guid of the
    // question passed in when the session has none. Of the question text, only its length is
    // reported.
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
            // Leaves only the work passed to withWindowsHidden, which still brings the windows
            // back afterwards. The same goes for the return below.
            return;
        }
        std::shared_ptr<ZRHotSpotQuestion> question = ZRQuestionGenerator::hotSpotQuestion(*picture);
        if (!question) {
            ZRAlertHandler::showAlert(kAppName.toString(),
                                      tr("Unable to save the screen picture for a hot spot question.", "alert text"));
            return;
        }
        // A hot spot question skips the screenshot branch of openPolling, so the windows are not
        // hidden a second time.
        openPolling(question);
    });
}

void ZRFreestandViewController::withWindowsHidden(std::function<void()> work)
{
    // Only windows visible now are remembered, so a closed one is not opened afterwards. With chat
    // open and participants closed, the list holds the chat window and the strip.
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
                                    // The windows return as soon as the work returns, so anything
                                    // that needs them off the screen must finish inside it.
                                    work();
                                    for (QWidget* each : shown) {
                                        if (each)
                                            each->show();
                                    }
                                });
}

// The anonymous menu item is locked along with the buttons because openPolling has already copied
// its value into the question.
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
    m_btnOutletOpenClosePolling->setIcon(ZRIconEngine::icon(QStringLiteral("icon-poll-open"), Qt::white));
    m_btnOutletOpenClosePolling->setProperty("imageName", QStringLiteral("icon-poll-open"));
}

// Only the main button becomes usable, since it now closes the poll. The options button stays off
// until showOpenPollingState releases all the controls again.
void ZRFreestandViewController::showClosePollingState()
{
    m_btnOutletOpenClosePolling->setEnabled(true);
    m_btnOutletOpenClosePolling->setText(tr("Close", "close polling button text"));
    m_btnOutletOpenClosePolling->setToolTip(tr("Close polling", "close polling button tooltip"));
    m_btnOutletOpenClosePolling->setIcon(ZRIconEngine::icon(QStringLiteral("icon-poll-close"), Qt::white));
    m_btnOutletOpenClosePolling->setProperty("imageName", QStringLiteral("icon-poll-close"));
    m_btnOutletOpenClosePollingWithOptions->setEnabled(false);
}

void ZRFreestandViewController::pollingClosedUpdate()
{
    showOpenPollingState();
    // Stops the ticking and restores the full time, so the next poll does not start from what was
    // left of this one.
    resetCountdown();
    setCountdownControlsEnabled(false);
    // The chart opens by itself only if results are due after polling, it is not showing yet,
    // there is a question to show and the strip is expanded. A shrunk strip stays shrunk.
    if (m_services.settings->softwareSettings().freestandShowResults() == ZRShowResultsType::afterPolling
        && !m_chartVisible && m_services.session->lastPolledQuestion() && expanded()) {
        setChartVisible(true);
        return;
    }
    // A chart that is already open moves from the current question to the last polled one.
    if (m_chartVisible)
        refreshChartContent();
}

void ZRFreestandViewController::setChartVisible(bool visible)
{
    // Keeps the button in step when the change comes from code rather than from a click.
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
    // Has to be last, because it sizes the strip by what is shown at that moment.
    relayout();
}

void ZRFreestandViewController::showChartArea()
{
    // Both holders stay hidden while the content is replaced, so the change is not seen half done.
    m_customViewTopBarHolder->hide();
    m_containerViewGraphHolder->hide();
    refreshChartContent();
    m_customViewTopBarHolder->show();
    m_containerViewGraphHolder->show();
}

// Shows the current question during a poll and the last one between polls. After Q1 closes it
// picks Q1, and once Q2 is open it picks Q2. If the session has no question for its state, the
// chart is cleared instead of keeping an old one.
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
    // Remembered even when the container does not exist yet; it arrives through prepare.
    m_chartQuestion = question;
    if (m_lecternContentContainerViewController)
        m_lecternContentContainerViewController->showQuestion(question);
}

void ZRFreestandViewController::clearChart()
{
    m_chartQuestion.reset();
    if (!m_lecternContentContainerViewController)
        return;
    // The old chart is detached before the segue puts the view for missing results in its place.
    m_lecternContentContainerViewController->setChartViewController(nullptr);
    m_lecternContentContainerViewController->performSegue(QStringLiteral("showNoResultsView"));
}

ZRLecternContentContainerViewController* ZRFreestandViewController::lecternContentContainerViewController() const
{
    return m_lecternContentContainerViewController;
}

void ZRFreestandViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    // Other segues of the storyboard pass through here too and are ignored.
    if (segue.identifier() != QLatin1String("lecternContentContainerView"))
        return;
    m_lecternContentContainerViewController =
        qobject_cast<ZRLecternContentContainerViewController*>(segue.destinationController());
    displayViewController(m_lecternContentContainerViewController, m_containerViewGraphHolder);
}

void ZRFreestandViewController::relayout()
{
    QWidget* strip = window();
    // Embedded without a window of its own, the view has nothing to resize or move.
    if (strip == this)
        return;
    // The strip grows and shrinks from its top-left corner.
    const QPoint corner = strip->pos();
    strip->adjustSize();
    strip->move(corner);
    // A hidden strip is not corrected, so its position is left as it is until a relayout while it
    // is visible.
    if (strip->isVisible())
        WindowPlacement::keepOnScreen(strip);
}

// End of the session.

void ZRFreestandViewController::endSession()
{
    // Only asks for the prompt: the windows stay and the session goes on. By contrast,
    // endSessionFromService hides the windows at once and posts the end without a prompt.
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
    // Set before anything else, so a second call returns early even if it comes from inside one of
    // the steps below.
    m_sessionEnded = true;
    hideWindows();
    stopCountdownTimer();
    // The poll is closed before the teams are cleared, so no question is still open when they go.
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

// Lists the four side windows that exist, skipping controllers that are null or have no window.
// The strip is not included, so callers deal with it themselves, and neither are the settings
// windows.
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
    // Declared outside the locked block so that its destructor, which requests a stop and joins,
    // runs after the mutex is released. Joining under the lock would make
    // responseCountThreadRunning wait as well. The new thread may start before the old one has
    // ended.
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
        // Counts already queued on the main queue carry the old number and are dropped, even
        // though their thread is gone.
        ++m_countGeneration;
        running = std::move(m_countThread);
    }
    // Ends here: the stop wakes its wait at once.
}

bool ZRFreestandViewController::responseCountThreadRunning() const
{
    const std::lock_guard lock(m_countThreadMutex);
    // A moved-from thread is not joinable, so this turns false as soon as a stop takes the thread
    // out of the member.
    return m_countThread.joinable();
}

void ZRFreestandViewController::runResponseCountThread(const std::stop_token& stop, quint64 generation)
{
    // A shared copy keeps the session alive for as long as this thread uses it.
    const std::shared_ptr<ZRVelaPollingSession> session = m_services.session;
    const auto handle = m_lifetime.handle(this);
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    // The predicate is constantly false, so the wait ends only by timeout or stop and the loop
    // condition always holds. The exit is the stop test below. The mutex is local because the wait
    // needs one, not because it guards data. The first count comes after one full interval.
    while (!wake.wait_for(lock, stop, m_services.responseCountInterval, [] { return false; })) {
        if (stop.stop_requested())
            return;
        const int count = session->responseCountForCurrentlyPolledQuestion();
        // Labels belong to the main thread, so only the number travels there, along with the
        // generation it was counted for.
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
