/*
 * Adapts the Vela polling session to Freestand by answering its questions about live results and
 * chart sending, reporting closed polls to analytics and posting chart updates as notifications.
 * One session can be installed for the whole process; it must be set before sharedSession is
 * called and is not owned here.
 */
#include "Data Objects/Polling/ZRFreestandPollingSession.h"

#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRNumericResponseQuestion.h"
#include "ZKDataObjects/ZRShortAnswerQuestion.h"
#include "ZKSettings/ZRSettingsController.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

std::atomic<ZRFreestandPollingSession*> installedSession = nullptr;

} // namespace

ZRFreestandPollingSession::ZRFreestandPollingSession(NotificationCenter& center, ZRSimulatedPolling& simulated,
                                                     const Clock& clock, ZRLoggerProtocol& logger,
                                                     ZRSettingsController& settings,
                                                     ZRAnalyticsReporter& analyticsReporter)
    : ZRVelaPollingSession(center, simulated, clock, logger)
    , m_settings(settings)
    , m_analyticsReporter(analyticsReporter)
{
}

ZRFreestandPollingSession::~ZRFreestandPollingSession()
{
    // Runs while this object is still whole; from the base destructor, virtual calls would no
    // longer reach the overrides below.
    shutdown();
    ZRFreestandPollingSession* self = this;
    // Clears the pointer only if it still names this session, so one installed since stays. The
    // exchange overwrites its first argument on a mismatch, hence the local copy.
    installedSession.compare_exchange_strong(self, nullptr);
}

ZRFreestandPollingSession& ZRFreestandPollingSession::sharedSession()
{
    ZRFreestandPollingSession* session = installedSession.load();
    if (!session) {
        std::fputs("The Freestand polling session was used before it was made\n", stderr);
        std::abort();
    }
    return *session;
}

void ZRFreestandPollingSession::setSharedSession(ZRFreestandPollingSession* session)
{
    installedSession = session;
}

bool ZRFreestandPollingSession::shouldStartLiveResults(const QuestionPointer&)
{
    return true;
}

bool ZRFreestandPollingSession::pagingAvailable(const ZRQuestion& question)
{
    const bool pagedKind = dynamic_cast<const ZRShortAnswerQuestion*>(&question) != nullptr
        || dynamic_cast<const ZRNumericResponseQuestion*>(&question) != nullptr;
    // A word cloud never counts as paged, even when its class is one of the two above.
    if (!pagedKind || question.questionType() == ZRQuestionType::wordCloud)
        return false;
    const std::optional<ZRResults>& results = question.results();
    // With a page size of 10, 10 results fit on one page and give false, while 11 give true.
    // Missing results give false.
    return results && question.resultsPageSize() < results->results().size();
}

void ZRFreestandPollingSession::closePollingWithResponsesHandler(const QuestionPointer& withQuestion)
{
    bool paging = false;
    if (withQuestion) {
        // The engine writes results under the lock.
        const std::lock_guard lock(threadLock());
        // The lock covers just this read and is released before the reporter is called. Without a
        // question, paging is reported as false.
        paging = pagingAvailable(*withQuestion);
    }
    m_analyticsReporter.reportPollingClosed(paging, 0);
}

void ZRFreestandPollingSession::closePollingResultHandler(const QuestionPointer&, bool)
{
    m_analyticsReporter.reportPollingClosed(false, 0);
}

void ZRFreestandPollingSession::updateLiveChartHandler(const QuestionPointer& chartQuestion)
{
    notificationCenter().post(kNotificationUpdateLiveChart, chartQuestion);
}

bool ZRFreestandPollingSession::sendChartToParticipants()
{
    // Read from the settings at each call, so a changed preference applies from the next one.
    return m_settings.softwareSettings().freestandSendChartToParticipants();
}
