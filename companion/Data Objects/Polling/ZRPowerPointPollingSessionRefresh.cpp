/*
 * Brings the session and the presentation back in line after slide data has been read. While
 * slides are reported, update queues questions; refreshFinished drains those queues and sends the
 * pending work to PowerPoint. The other methods take in result slides, horizontal chart layouts
 * and hot-spot areas, storing them under the thread lock. Where a redraw follows, it is done after
 * the lock is released, from snapshots taken for it.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include "Data Objects/Polling/ZRPowerPointPollingSessionSupport.h"
#include "Foundation/Dispatch.h"
#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "ZKAlert/ZRAlertHandler.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRProductConstants.h"

#include <QCoreApplication>

#include <mutex>

using namespace ZRPowerPointPollingSessionSupport;

void ZRPowerPointPollingSession::refreshFinished(bool slideShowRefresh)
{
    QList<QuestionPointer> toUpdate;
    QList<QuestionPointer> toReAlign;
    QList<QuestionPointer> charts;
    {
        const std::scoped_lock lock(threadLock());
        // Swapping with empty local lists clears the queues in one step. Questions queued while
        // the scripts below run therefore wait for the next refresh instead of changing a list
        // that is being walked.
        toUpdate.swap(m_questionsToUpdate);
        toReAlign.swap(m_questionsToReAlign);
        charts.swap(m_chartsToUpdate);
    }
    ZRPowerPointProxy& proxy = *m_services.proxy;
    for (const QuestionPointer& question : toUpdate)
        proxy.updateQuestionData(questionSnapshot(question));
    for (const QuestionPointer& question : toReAlign)
        proxy.runScript(ZRPowerPointMacros::reAlignHorizontalChartForSlide(question->guid()));
    // A slide show is about to start: its pending charts are dropped.
    if (!slideShowRefresh) {
        for (const QuestionPointer& question : charts) {
            const QuestionPointer snapshot = questionSnapshot(question);
            if (!snapshot)
                continue;
            if (isWordCloud(*snapshot))
                proxy.updateWordCloud(snapshot, true, false);
            else
                proxy.updateChart(snapshot, snapshot->initialResults(), 0, 1);
        }
    }
    // Comes after the slide work and applies to slide show refreshes too, since the features were
    // collected while the slides were read.
    if (m_unsupportedFeatureHandler.foundUnsupportedFeatures())
        m_unsupportedFeatureHandler.showUnsupportedFeatures();
}

void ZRPowerPointPollingSession::rebuildResultSlides(const ZRPowerPointResultSlideMessage& message)
{
    QList<QPair<QuestionPointer, ZRResultSlideData>> redraws;
    QStringList orphans;
    {
        const std::scoped_lock lock(threadLock());
        // The map is rebuilt from scratch, so result slides absent from the message drop out.
        m_resultSlides.clear();
        // Taken by value because the chart type is filled in below, while the message is const.
        for (ZRResultSlideData slide : message.resultSlideData) {
            if (!isUUIDText(slide.guid)) {
                m_services.logger->log(QStringLiteral("Result slide with an invalid slide identifier dropped"), kSource,
                                       ZRLogLevel::error);
                continue;
            }
            // The first entry for a guid wins. A repeat is neither redrawn nor counted again as an
            // orphan, which keeps the number in the warning right.
            if (m_resultSlides.contains(slide.guid))
                continue;
            slide.chartType = chartTypeForTag(slide.chartTypeTag);
            m_resultSlides.insert(slide.guid, slide);
            // A slide whose question is not in the session gets no redraw, but it stays in the map
            // and is still checked for being an orphan.
            if (const QuestionPointer question = ZRVelaPollingSession::question(slide.guid))
                redraws.append({questionSnapshot(question), slide});
            // The lookup uses the guid in its macro parameter form, while the orphan list keeps
            // the plain guid.
            if (!message.allSlideGuids.contains(ZRPowerPointMacros::identifierParameter(slide.guid)))
                orphans.append(slide.guid);
        }
    }
    for (const auto& [question, slide] : redraws)
        m_services.proxy->updateResultSlideChart(question, slide, std::nullopt);
    if (!orphans.isEmpty())
        askToDeleteOrphans(orphans);
}

void ZRPowerPointPollingSession::askToDeleteOrphans(const QStringList& orphans)
{
    // Queued on the main dispatcher, so the caller does not wait for an answer. The list is copied
    // into the closure because the caller's own list is gone by then.
    Dispatch::main().async([this, alive = m_lifetime.handle(this), orphans] {
        if (alive.expired())
            return;
        // One orphan gets the singular text. Three give "There are 3 slide(s)", with the number
        // put in after translation, so a translated text has to keep the %1.
        const QString message = orphans.size() == 1
            ? QCoreApplication::translate(
                "ZRPowerPointPollingSession",
                "There is a slide dependent on slide(s) that have been deleted. This slide will not work without the "
                "deleted slide(s). Would you like to remove it?",
                "dependent slide warning")
            : QCoreApplication::translate(
                  "ZRPowerPointPollingSession",
                  "There are %1 slide(s) dependent on slide(s) that have been deleted. These slide(s) will not work "
                  "without the deleted slide(s). Would you like to remove them?",
                  "dependent slide warning, parameter is the number of slides that will be deleted")
                  .arg(orphans.size());
        const QStringList buttons{QCoreApplication::translate("ZRPowerPointPollingSession", "Yes", "button text"),
                                  QCoreApplication::translate("ZRPowerPointPollingSession", "No", "button text")};
        // The lifetime is checked again in the callback, because the session can go away while the
        // alert is open. Answer 0 is the first button, Yes; any other answer leaves the slides
        // alone.
        ZRAlertHandler::showAlert(kAppName.toString(), message, buttons, [this, alive, orphans](int answer) {
            if (answer == 0 && !alive.expired())
                m_services.proxy->runScript(ZRPowerPointMacros::deleteResultSlides(orphans));
        });
    });
}

void ZRPowerPointPollingSession::updateHorizontalChartData(const ZRSlideHorizontalChartData& data)
{
    QuestionPointer snapshot;
    {
        const std::scoped_lock lock(threadLock());
        const QuestionPointer question = ZRVelaPollingSession::question(data.guid);
        // Unchanged data returns here, which spares a redraw when the same layout is reported
        // again.
        if (!question || question->chartType() != ZRResultsChartType::horizontal || !data.horizontalChartData
            || question->horizontalChartData() == data.horizontalChartData)
            return;
        question->setHorizontalChartData(data.horizontalChartData);
        // Taken after the new data is set, so the redraw below uses it.
        snapshot = questionSnapshot(question);
    }
    if (snapshot)
        m_services.proxy->updateChart(snapshot, snapshot->initialResults(), 0, 1);
}

void ZRPowerPointPollingSession::updateHotSpotAreas(const ZRHotSpotQuestionData& data)
{
    const std::scoped_lock lock(threadLock());
    const auto hotSpot = std::dynamic_pointer_cast<ZRHotSpotQuestion>(ZRVelaPollingSession::question(data.guid));
    if (!hotSpot)
        return;
    // The same size goes to the image and to each rectangle, so areas and image share one scale.
    // The position of imageRect is not used.
    const QSizeF imageSize = data.imageRect.size();
    hotSpot->image().imageSize = imageSize;
    // The groups are replaced as a whole, one per reported area; a report without areas leaves
    // none.
    hotSpot->groups().clear();
    for (const QRectF& area : data.hotSpotAreas)
        hotSpot->groups().append(ZRHotSpotGroup{2, {ZRHotSpotRectangleShape(area, imageSize)}});
}
