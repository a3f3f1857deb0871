/*
 * Drives the Previous and Next panel that pages through results and rankings on the current slide.
 * A click, load or reload runs scripts that ask PowerPoint for the slide's details under an action
 * name, and the reply comes back as a slide info notification. The handler finds the question,
 * works out the page from the action and the slide's stored index, redraws the slide and writes
 * the new index back. The slide therefore holds the current page, not this class. Each path
 * through the handler ends in showLabel, which also ends the busy state begun by sendRequest.
 */
#include "Lectern/ZRResultNavigationViewController.h"

#include "AppKit/WindowController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Lectern/ZRLecternViewController.h"
#include "Lectern/ZRResultPaging.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "PowerPoint Setup/ZRSlideInfo.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRParticipantLeaderSlide.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKDataObjects/ZRTeamLeaderSlide.h"
#include "ZKDataObjects/ZRTeamRankingSlide.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKUI/ZRThemeButtonCell.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

ZRResultNavigationViewController::ZRResultNavigationViewController(const Services& services, QWidget* parent)
    : ViewController(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("resultNavigationView"));
    // Both buttons share one handler, which tells them apart by comparing the sender with the
    // member pointers.
    auto button = [this](const QString& name, const QString& title) {
        auto* cell = new ZRThemeButtonCell(title, this);
        cell->setObjectName(name);
        cell->setPrimary(false);
        connect(cell, &QPushButton::clicked, this, [this, cell] { buttonClicked(cell); });
        return cell;
    };
    m_previousButton = button(QStringLiteral("previousButton"), tr("Previous", "previous results page button"));
    m_nextButton = button(QStringLiteral("nextButton"), tr("Next", "next results page button"));
    m_countLabel = new QLabel(this);
    m_countLabel->setObjectName(QStringLiteral("countLabel"));
    m_countLabel->setTextFormat(Qt::PlainText);
    m_countLabel->setAlignment(Qt::AlignCenter);
    // Reserves room for a sample with two-digit page numbers, so the label does not change width
    // as the digits do.
    m_countLabel->setMinimumWidth(m_countLabel->fontMetrics().horizontalAdvance(QStringLiteral("Rankings Page 88/88")));
    m_progressIndicator = new QProgressBar(this);
    m_progressIndicator->setObjectName(QStringLiteral("progressIndicator"));
    // Equal minimum and maximum make Qt show a busy animation instead of a percentage, as the
    // waiting time is unknown.
    m_progressIndicator->setRange(0, 0);
    m_progressIndicator->setTextVisible(false);
    m_progressIndicator->setFixedWidth(48);
    m_progressIndicator->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addWidget(m_previousButton);
    layout->addWidget(m_countLabel, 1);
    layout->addWidget(m_progressIndicator);
    layout->addWidget(m_nextButton);

    // The observers capture this, so their registrations are kept in m_observers and must not
    // outlast the panel.
    for (const QString& name : {static_cast<const QString&>(kNotificationSlideInfo),
                                static_cast<const QString&>(kNotificationReloadResultsNavigation)}) {
        m_observers.push_back(m_services.center->addObserver(
            name, [this](const Notification& notification) { notificationCallback(notification); }));
    }
}

ZRResultNavigationViewController::~ZRResultNavigationViewController()
{
    // Drops the registrations before any member is destroyed, so that no notification starts on a
    // half-destroyed panel.
    m_observers.clear();
}

void ZRResultNavigationViewController::viewDidLoad()
{
    sendRequest(ZRResultPaging::kLoadAction, true);
}

// Asks again on each appearance, because the current slide may have changed while the panel was
// hidden.
void ZRResultNavigationViewController::viewDidAppear()
{
    sendRequest(ZRResultPaging::kLoadAction, true);
}

void ZRResultNavigationViewController::buttonClicked(QObject* sender)
{
    if (sender == m_previousButton)
        sendRequest(ZRResultPaging::kPreviousAction, true);
    else if (sender == m_nextButton)
        sendRequest(ZRResultPaging::kNextAction, true);
}

// Starts a round trip and does not wait for the page: the action name goes out with the slide
// query and returns in ZRSlideInfo, where handleSlideInfo reads it. With showBusy the label gives
// way to the progress bar until showLabel swaps them back.
void ZRResultNavigationViewController::sendRequest(const QString& action, bool showBusy)
{
    if (showBusy) {
        m_countLabel->hide();
        m_progressIndicator->show();
        layout()->activate();
    }
    m_services.proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(action));
    m_services.proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
}

void ZRResultNavigationViewController::notificationCallback(const Notification& notification)
{
    // Reloads pass false for showBusy, so the label stays readable while answers keep coming in.
    if (notification.name() == static_cast<const QString&>(kNotificationReloadResultsNavigation)) {
        // Answers arriving together ask for many reloads; one is sent until the label is cleared.
        int none = 0;
        if (m_reloadResultsCount.compare_exchange_strong(none, 1))
            sendRequest(ZRResultPaging::kLoadAction, false);
        return;
    }
    // The lookup gives null when the notification carries no slide info, and it is then ignored.
    if (const auto* slideInfo = notification.object(kNotificationSlideInfo))
        handleSlideInfo(*slideInfo);
}

// Routes a reply to one of two paging methods or clears the label. Short answer and numeric
// questions page their own results, while leader and ranking slides page the lists held by the web
// service.
void ZRResultNavigationViewController::handleSlideInfo(const ZRSlideInfo& slideInfo)
{
    // Slide info is also requested for other purposes, such as the task pane refresh. Those
    // replies must not turn a page.
    if (!ZRResultPaging::isNavigationAction(slideInfo.action)) {
        clearCountLabel();
        return;
    }
    const std::shared_ptr<ZRQuestion> question =
        m_services.session->questionSnapshot(m_services.session->question(slideInfo.guid));
    if (!question) {
        clearCountLabel();
        return;
    }
    const bool pagedResults = std::dynamic_pointer_cast<ZRShortAnswerQuestion>(question)
        || std::dynamic_pointer_cast<ZRNumericResponseQuestion>(question);
    // Ensures that results exist before handleResultsPaging dereferences them. Hidden results are
    // not drawn, and such a question ends at the final clear.
    if (pagedResults && question->results() && question->showResults() != ZRShowResultsType::hide) {
        handleResultsPaging(question, slideInfo);
        return;
    }
    if (std::dynamic_pointer_cast<ZRParticipantLeaderSlide>(question)) {
        const auto leaders = m_services.webService->participantLeaderResponse();
        if (leaders && !leaders->participants.isEmpty()) {
            handlePage(static_cast<int>(leaders->participants.size()), question, slideInfo,
                       leaders->getParticipantsStr());
            return;
        }
    } else if (std::dynamic_pointer_cast<ZRTeamLeaderSlide>(question)
               || std::dynamic_pointer_cast<ZRTeamRankingSlide>(question)) {
        const auto teams = m_services.webService->teamLeaderResponse();
        if (teams && !teams->teams.isEmpty()) {
            // Both team slides page over the same list of teams and differ in the text they draw
            // from it.
            const QString text = question->slideType() == ZRSlideType::velaTeamMVPSlide ? teams->getTeamLeadersStr()
                                                                                        : teams->getTeamRankingStr();
            handlePage(static_cast<int>(teams->teams.size()), question, slideInfo, text);
            return;
        }
    }
    clearCountLabel();
}

// Draws one page of results into the chart and table. The caller must have checked that results()
// is set.
void ZRResultNavigationViewController::handleResultsPaging(const std::shared_ptr<ZRQuestion>& question,
                                                           const ZRSlideInfo& slideInfo)
{
    const ZRResults& all = *question->results();
    // A page size of 0 or less is raised to 1 before it is used for paging.
    const int pageSize = std::max(question->resultsPageSize(), 1);
    const int pages = ZRResultPaging::pageCount(all.rowCount(), pageSize);
    const ZRResultPaging::ResultsStep step =
        ZRResultPaging::resultsStep(slideInfo.action, pages, slideInfo.resultsIndex);
    // The page starts without rows but carries the response total of the whole set, so figures
    // based on the total do not shrink to the page.
    ZRResults page({}, all.totalResponses());
    if (step.page)
        page.setResults(all.resultsForPage(*step.page, pageSize));
    // When the step names no page, or the page has no rows, the slide and its stored index stay as
    // they are, though the label is still updated.
    if (page.rowCount() > 0) {
        // Ranks continue across pages: page index 2 with 5 rows per page starts at 2 * 5 + 1 = 11.
        const int firstRank = *step.page * pageSize + 1;
        // The maximum comes from all results, so the chart keeps one scale from page to page.
        m_services.proxy->updateChart(question, page, all.maxValue(), firstRank);
        m_services.proxy->updateTable(question, page, firstRank, true);
        m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(question->guid(), *step.page));
    }
    if (step.paging)
        reportPaging(*question);
    updateCountLabel(step.labelIndex, pages);
}

// Pages a leader or ranking slide. numberOfItems counts the whole list, and dataStr is the text
// built from that whole list, not from one page.
void ZRResultNavigationViewController::handlePage(int numberOfItems, const std::shared_ptr<ZRQuestion>& question,
                                                  const ZRSlideInfo& slideInfo, const QString& dataStr)
{
    const int pages = ZRResultPaging::pageCount(numberOfItems, std::max(question->itemsToDisplay(), 1));
    const ZRResultPaging::LeaderStep step = ZRResultPaging::leaderStep(slideInfo.action, pages, slideInfo.resultsIndex);
    // The index is written before the refresh, because the refresh calls below are given no page
    // number.
    m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(question->guid(), step.page));
    switch (question->slideType()) {
    case ZRSlideType::velaParticipantLeaderboardSlide:
        m_services.proxy->refreshParticipantLeaderSlide(question, dataStr);
        break;
    case ZRSlideType::velaTeamMVPSlide:
        m_services.proxy->refreshTeamLeaderSlide(question, dataStr);
        break;
    case ZRSlideType::velaTeamLeaderboardSlide:
        m_services.proxy->refreshTeamRankingSlide(question, dataStr);
        break;
    // Other slide types get the new index and label but no redraw.
    default:
        break;
    }
    // Loads and reloads also come through here, so analytics is told only when the step is marked
    // as paging.
    if (step.paging)
        reportPaging(*question);
    updateLeaderSlidePageCountLabel(step.page, pages);
}

void ZRResultNavigationViewController::reportPaging(const ZRQuestion& question)
{
    m_services.analytics->reportResultsPaged(textForQuestionType(question.questionType()));
}

// Takes an index counted from 0 and shows it from 1: index 2 of 4 pages reads "Results Page 3/4".
// With no pages, index 0 reads "Results Page 1/1" rather than "1/0".
void ZRResultNavigationViewController::updateCountLabel(int withIndex, int pageCount)
{
    showLabel(tr("Results Page %1/%2",
                 "result page display, first parameter is the current page number, second parameter is the total "
                 "number of pages")
                  .arg(withIndex + 1)
                  .arg(std::max(pageCount, 1)));
}

void ZRResultNavigationViewController::updateLeaderSlidePageCountLabel(int withIndex, int numberOfPages)
{
    showLabel(tr("Rankings Page %1/%2",
                 "result page display, first parameter is the current page number, second parameter is the total "
                 "number of pages")
                  .arg(withIndex + 1)
                  .arg(std::max(numberOfPages, 1)));
}

// Resetting the counter lets the next reload notification send a request again. The empty text
// still goes through showLabel, which is what stops the progress bar.
void ZRResultNavigationViewController::clearCountLabel()
{
    m_reloadResultsCount = 0;
    showLabel(QString());
}

void ZRResultNavigationViewController::showLabel(const QString& text)
{
    // Widgets may be touched on the main thread alone, so the change is queued there with its own
    // copy of the text. The QPointer turns null if the panel is destroyed before the block runs.
    Dispatch::main().async([panel = QPointer(this), text] {
        if (!panel)
            return;
        panel->m_countLabel->setText(text);
        panel->m_countLabel->show();
        panel->m_progressIndicator->hide();
        panel->layout()->activate();
    });
}
