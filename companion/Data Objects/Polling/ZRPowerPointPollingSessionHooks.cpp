#include "ZRPowerPointPollingSession.h"

#include "ZRAnalyticsReporter.h"
#include "ZRHotSpotPlotGenerator.h"
#include "ZRHotSpotQuestion.h"
#include "ZRNumericResponseQuestion.h"
#include "ZRPowerPointMacros.h"
#include "ZRPowerPointPollingSessionSupport.h"
#include "ZRPowerPointProxy.h"
#include "ZRSettingsController.h"
#include "ZRShortAnswerQuestion.h"

#include <mutex>

using namespace ZRPowerPointPollingSessionSupport;

namespace {

bool isShortAnswerOrNumeric(const ZRQuestion& question)
{
    return dynamic_cast<const ZRShortAnswerQuestion*>(&question)
        || dynamic_cast<const ZRNumericResponseQuestion*>(&question);
}

} // namespace

ZRResults ZRPowerPointPollingSession::firstPage(const ZRQuestion& question) const
{
    const std::scoped_lock lock(threadLock());
    return question.chartResults().page(question.resultsPageSize());
}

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
        const std::scoped_lock lock(threadLock());
        path = m_services.hotSpotPlotGenerator->plotImage(*hotSpot, {}, final);
    }
    if (!path) {
        m_services.logger->log(QStringLiteral("No hot-spot plot for the slide"), kSource, 3);
        return;
    }
    m_services.proxy->runScript(ZRPowerPointMacros::addHotSpotPlotImage(question->guid(), *path));
}

void ZRPowerPointPollingSession::openPollingSuccessHandler(const QuestionPointer& withQuestion)
{
    m_pagingAvailable = false;
    if (!withQuestion)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    proxy.updateShapeVisibility(withQuestion, false, false, false, false);
    if (isShortAnswerOrNumeric(*withQuestion))
        proxy.runScript(ZRPowerPointMacros::clearCurrentSlideTable());
    m_services.analyticsReporter->reportPollingOpened(*withQuestion);
}

bool ZRPowerPointPollingSession::shouldStartLiveResults(const QuestionPointer& withQuestion)
{
    return withQuestion && withQuestion->showResults() == ZRShowResultsType::duringPolling;
}

void ZRPowerPointPollingSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    if (!chartQuestion)
        return;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    switch (chartQuestion->questionType()) {
    case ZRQuestionType::wordCloud:
        proxy.updateWordCloud(chartQuestion, false, false);
        return;
    case ZRQuestionType::hotSpot:
        drawHotSpotPlot(chartQuestion, false);
        return;
    default:
        break;
    }
    copyHorizontalChartData(chartQuestion);
    proxy.updateChart(chartQuestion, std::nullopt, 0, 1);
    if (isShortAnswerOrNumeric(*chartQuestion))
        proxy.updateTable(chartQuestion, firstPage(*chartQuestion), 1, false);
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
    m_pagingAvailable = false;
    if (!withQuestion || !isShortAnswerOrNumeric(*withQuestion) || isWordCloud(*withQuestion))
        return;
    m_services.proxy->runScript(ZRPowerPointMacros::updateResultsIndex(withQuestion->guid(), 0));
    int rows = 0;
    {
        const std::scoped_lock lock(threadLock());
        if (withQuestion->results())
            rows = withQuestion->results()->rowCount();
    }
    if (withQuestion->resultsPageSize() < rows && withQuestion->showResults() != ZRShowResultsType::hide) {
        m_pagingAvailable = true;
        m_services.center->post(kNotificationShowResultNavigation, withQuestion);
    }
}

void ZRPowerPointPollingSession::closePollingResultHandler(const QuestionPointer& withQuestion, bool showCorrectAnswers)
{
    ZRPowerPointProxy& proxy = *m_services.proxy;
    const QuestionPointer& q = withQuestion;
    const QuestionPointer p = currentlyPolledQuestion();
    if (q) {
        proxy.updateShapeVisibility(q, q->showResults() == ZRShowResultsType::duringPolling, showCorrectAnswers, false,
                                    false);
    }
    int imageTime = 0;
    if (q && p && q->showResults() != ZRShowResultsType::hide) {
        if (p->questionType() == ZRQuestionType::wordCloud) {
            imageTime = proxy.updateWordCloud(p, false, false);
        } else if (isShortAnswerOrNumeric(*p)) {
            const ZRResults page = firstPage(*p);
            imageTime = proxy.updateChart(p, page, 0, 1);
            proxy.updateTable(p, page, 1, showCorrectAnswers);
        } else if (dynamic_cast<const ZRHotSpotQuestion*>(p.get())) {
            drawHotSpotPlot(p, true);
        } else {
            copyHorizontalChartData(p);
            imageTime = proxy.updateChart(p, std::nullopt, 0, 1);
        }
    }
    if (p) {
        if (const std::optional<ZRResultSlideData> slide = resultSlide(p->guid()))
            proxy.updateResultSlideChart(p, *slide, firstPage(*p));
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
    if (completion)
        completion();
    m_services.center->post(kNotificationSendResultsScreenShot);
}
