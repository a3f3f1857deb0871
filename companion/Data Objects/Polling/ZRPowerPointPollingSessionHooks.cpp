/*
 * Reacts to the stages of a poll by drawing charts, tables, word clouds and hot-spot plots through
 * the PowerPoint proxy and by reporting usage to analytics. Opening a poll resets the slide, live
 * updates redraw it while votes arrive, and the closing handlers draw the final state. The
 * handlers share m_pagingAvailable: opening clears it, closePollingWithResponsesHandler recomputes
 * it, and closePollingResultHandler reports it, so the responses handler has to run first for the
 * report to describe the current poll. Drawing mostly works on snapshots, with the lock taken
 * where a live question is read directly.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKSettings/ZRSettingsController.h"

#include <mutex>

using namespace ZRPowerPointPollingSessionSupport;

namespace {

// Also true for word clouds, which are short answer questions with a flag set. Callers that treat
// word clouds differently must test for them first.
bool isShortAnswerOrNumeric(const ZRQuestion& question)
{
    return dynamic_cast<const ZRShortAnswerQuestion*>(&question)
        || dynamic_cast<const ZRNumericResponseQuestion*>(&question);
}

ZRResults firstPage(const ZRQuestion& snapshot)
{
    return snapshot.chartResults().page(snapshot.resultsPageSize());
}

} // namespace

// Fills a gap only: a horizontal chart that already has its data keeps it, and otherwise the data
// comes from the session's stored question with the same guid.
void ZRPowerPointPollingSession::copyHorizontalChartData(const QuestionPointer& question)
{
    const std::scoped_lock lock(threadLock());
    if (question->chartType() != ZRResultsChartType::horizontal || question->horizontalChartData())
        return;
    if (const QuestionPointer stored = ZRVelaPollingSession::question(question->guid()))
        question->setHorizontalChartData(stored->horizontalChartData());
}

void ZRPowerPointPollingSession::drawHotSpotPlot(const QuestionPointer& question, bool final)
{
    const auto* hotSpot = dynamic_cast<const ZRHotSpotQuestion*>(question.get());
    if (!hotSpot)
        return;
    std::optional<QString> path;
    {
        // The generator reads the live question rather than a snapshot, so it runs under the lock.
        // The script below runs after the release.
        const std::scoped_lock lock(threadLock());
        path = m_services.hotSpotPlotGenerator->plotImage(*hotSpot, {}, final);
    }
    if (!path) {
        m_services.logger->log(QStringLiteral("No hot-spot plot for the slide"), kSource, ZRLogLevel::error);
        return;
    }
    m_services.proxy->runScript(ZRPowerPointMacros::addHotSpotPlotImage(question->guid(), *path));
}

void ZRPowerPointPollingSession::openPollingSuccessHandler(const QuestionPointer& withQuestion)
{
    // Cleared before the null check, so that an early return cannot leave the value of the
    // previous poll behind.
    m_pagingAvailable = false;
    const QuestionPointer question = questionSnapshot(withQuestion);
    if (!question)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    proxy.updateShapeVisibility(question, false, false, false, false);
    if (isShortAnswerOrNumeric(*question))
        proxy.runScript(ZRPowerPointMacros::clearCurrentSlideTable());
    m_services.analyticsReporter->reportPollingOpened(*question);
}

bool ZRPowerPointPollingSession::shouldStartLiveResults(const QuestionPointer& withQuestion)
{
    const std::scoped_lock lock(threadLock());
    // A null question gives false, so no live results start for it.
    return withQuestion && withQuestion->showResults() == ZRShowResultsType::duringPolling;
}

void ZRPowerPointPollingSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    if (!chartQuestion)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    switch (chartQuestion->questionType()) {
    case ZRQuestionType::wordCloud:
        proxy.updateWordCloud(questionSnapshot(chartQuestion), false, false);
        return;
    case ZRQuestionType::hotSpot:
        drawHotSpotPlot(chartQuestion, false);
        return;
    default:
        break;
    }
    // Must come before the snapshot, which would otherwise lack the horizontal chart data.
    copyHorizontalChartData(chartQuestion);
    const QuestionPointer question = questionSnapshot(chartQuestion);
    if (!question)
        return;
    proxy.updateChart(question, std::nullopt, 0, 1);
    if (isShortAnswerOrNumeric(*question))
        proxy.updateTable(question, firstPage(*question), 1, false);
}

void ZRPowerPointPollingSession::updateCountdownTimeHandler(int timeRemaining)
{
    m_services.proxy->runScript(ZRPowerPointMacros::setCountdownTime(timeRemaining));
}

void ZRPowerPointPollingSession::updateCountdownTimeRemainingHandler()
{
    m_services.analyticsReporter->reportCountdownUsed();
}

void ZRPowerPointPollingSession::closePollingWithResponsesHandler(const QuestionPointer& withQuestion)
{
    // Reset first, so each early return below means no paging.
    m_pagingAvailable = false;
    const QuestionPointer question = questionSnapshot(withQuestion);
    if (!question || !isShortAnswerOrNumeric(*question) || isWordCloud(*question))
        return;
    m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(question->guid(), 0));
    const int rows = question->results() ? question->results()->rowCount() : 0;
    // Paging needs more rows than fit on one page: with a page size of 10, 10 rows give none and
    // 11 rows turn it on. Missing results count as zero rows, and hidden results get no
    // navigation.
    if (question->resultsPageSize() < rows && question->showResults() != ZRShowResultsType::hide) {
        m_pagingAvailable = true;
        m_services.center->post(kNotificationShowResultNavigation, withQuestion);
    }
}

void ZRPowerPointPollingSession::closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers)
{
    ZRPowerPointProxy& proxy = *m_services.proxy;
    // Two questions are in play: the one passed in decides shape visibility and whether results
    // are shown, while the currently polled one supplies what is drawn.
    const QuestionPointer q = questionSnapshot(withQuestion);
    // A question's kind never changes; everything else is read from snapshots.
    const QuestionPointer polled = currentlyPolledQuestion();
    if (q) {
        proxy.updateShapeVisibility(q, q->showResults() == ZRShowResultsType::duringPolling, showCorrectAnswers, false,
                                    false);
    }
    // Stays 0 when results are hidden, when either question is missing, and for hot spots, whose
    // drawing returns no time.
    int imageTime = 0;
    if (q && polled && q->showResults() != ZRShowResultsType::hide) {
        // Tested before the short answer branch, which would also match a word cloud and draw a
        // chart and table instead.
        if (polled->questionType() == ZRQuestionType::wordCloud) {
            imageTime = proxy.updateWordCloud(questionSnapshot(polled), false, false);
        } else if (isShortAnswerOrNumeric(*polled)) {
            const QuestionPointer p = questionSnapshot(polled);
            // Chart and table share this page, so both show the same rows.
            const ZRResults page = p ? firstPage(*p) : ZRResults();
            imageTime = proxy.updateChart(p, page, 0, 1);
            proxy.updateTable(p, page, 1, showCorrectAnswers);
        } else if (dynamic_cast<const ZRHotSpotQuestion*>(polled.get())) {
            drawHotSpotPlot(polled, true);
        } else {
            copyHorizontalChartData(polled);
            imageTime = proxy.updateChart(questionSnapshot(polled), std::nullopt, 0, 1);
        }
    }
    // Outside the test above on purpose of scope: a linked result slide is updated even when the
    // question's own results are hidden.
    if (polled) {
        if (const std::optional<ZRResultSlideData> slide = resultSlide(polled->guid())) {
            if (const QuestionPointer p = questionSnapshot(polled))
                proxy.updateResultSlideChart(p, *slide, firstPage(*p));
        }
    }
    m_services.analyticsReporter->reportPollingClosed(m_pagingAvailable, imageTime);
}

QList<QColor> ZRPowerPointPollingSession::schemeColors()
{
    return m_services.proxy->chartColors();
}

bool ZRPowerPointPollingSession::sendChartToParticipants()
{
    return m_services.settings->softwareSettings().sendChartToParticipants();
}

void ZRPowerPointPollingSession::reviewHandler(const QuestionPointer&, ReviewCompletion completion)
{
    // The completion runs before the notification is posted, so observers see the state it leaves
    // behind. An empty completion is skipped.
    if (completion)
        completion();
    m_services.center->post(kNotificationSendResultsScreenShot);
}
