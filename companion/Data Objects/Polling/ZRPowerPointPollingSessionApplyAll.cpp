/*
 * Writes the given software settings into the session's questions and pushes the result out to
 * PowerPoint. Both methods follow one pattern: under the thread lock they change the live question
 * and take a snapshot of it, then they release the lock and pass that snapshot to the proxy, so
 * the calls into PowerPoint do not hold up other users of the questions. The two closing scripts
 * run once per call, after the loop, when the questions already carry the new settings.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKSettings/ZRSoftwareSettings.h"

#include <mutex>

using namespace ZRPowerPointPollingSessionSupport;

namespace {

const QString kApplyAllAction = QStringLiteral("applyAll");

} // namespace

void ZRPowerPointPollingSession::applyAllSlideAndChartSettings(const ZRSoftwareSettings& softwareSettings)
{
    const ZRSoftwareSettings& s = softwareSettings;
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : questions()) {
        bool redrawChart = false;
        std::optional<ZRResults> results;
        QuestionPointer snapshot;
        {
            const std::scoped_lock lock(threadLock());
            ZRQuestion& q = *question;
            q.setChartValueFormat(s.chartValueFormat());
            // The number format follows the value format: count gives count, and any other value
            // format gives percent.
            q.setChartNumberFormat(s.chartValueFormat() == ZRChartValueFormatType::count ? ZRNumberFormatTag::count
                                                                                         : ZRNumberFormatTag::percent);
            q.setShowResults(s.showResults());
            // This flag has to agree with the setting above, because updateQuestion reads it to
            // decide whether a later slide report resets the question to hide.
            q.setShowsResults(s.showResults() != ZRShowResultsType::hide);
            if (auto* multipleChoice = dynamic_cast<ZRMultipleChoiceQuestion*>(&q)) {
                multipleChoice->setUseBulletsOnChart(s.useBulletsOnChart());
                multipleChoice->setShowsCorrectAnswerIndicators(s.showCorrectAnswerIndicators());
            }
            // Word clouds and hot spots keep their chart type and skip the chart redraw, but still
            // reach the data update at the end of the loop.
            if (!isWordCloud(q) && q.questionType() != ZRQuestionType::hotSpot) {
                q.setChartType(s.defaultChartType());
                // A question without results yet is drawn from its initial results.
                results = q.results() ? q.results() : std::optional<ZRResults>(q.initialResults());
                redrawChart = true;
            }
            // Taken last under the lock, so the snapshot includes the changes made above.
            snapshot = questionSnapshot(question);
        }
        if (!snapshot)
            continue;
        if (redrawChart) {
            proxy.updateChart(snapshot, results, 0, 1);
            proxy.runScript(ZRPowerPointMacros::updateChartType(snapshot->guid(), snapshot->chartType()));
        }
        proxy.updateCorrectAnswerIndicators(snapshot);
        proxy.updateQuestionData(snapshot);
    }
    proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kApplyAllAction));
    proxy.runScript(ZRPowerPointMacros::sendSelectedSlides());
}

void ZRPowerPointPollingSession::applyAllCountdownSettings(const ZRSoftwareSettings& softwareSettings)
{
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : questions()) {
        QuestionPointer snapshot;
        {
            const std::scoped_lock lock(threadLock());
            question->setHasCountdownTimer(softwareSettings.showCountdownTimer());
            question->setCountdownTime(softwareSettings.countdownTime());
            snapshot = questionSnapshot(question);
        }
        proxy.updateCountdownTimer(snapshot);
        proxy.updateQuestionData(snapshot);
    }
    proxy.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kApplyAllAction));
    proxy.runScript(ZRPowerPointMacros::sendSelectedSlides());
}
