/*
 * Connects the polling session to the add-in's notifications and guards the tables that a refresh
 * works on. The constructor subscribes one callback to a list of names; the callback picks the
 * branch for the name, takes out the typed object and passes it to the matching handler, or leaves
 * the notification to the base class. The table accessors take threadLock() and return copies, so
 * callers can go on working after the lock is released. The destructor ends the subscriptions
 * before it shuts the engine down.
 */
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"

#include "PowerPoint Setup/ZRHotSpotQuestionData.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "PowerPoint Setup/ZRPowerPointResultSlideMessage.h"
#include "PowerPoint Setup/ZRSlideData.h"
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKCharts/ZRHotSpotPlotGenerator.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKPolling/ZRSimulatedPolling.h"
#include "ZKSettings/ZRApplyAllNotifications.h"
#include "ZKSettings/ZRSettingsController.h"

#include <mutex>

// The text comes from a macro that has to expand to a string literal, as QStringLiteral accepts
// nothing else.
const QString ZRPowerPointPollingSession::kHiddenModePhrase = QStringLiteral(CORVINA_HIDDEN_MODE_PHRASE);

namespace {

// Compared with the object of a refresh-finished notification; the two texts must be equal for the
// refresh to count as the slide show's.
const QString kStartSlideShowRefreshAction = QStringLiteral("ZRStartSlideShowRefreshAction");

} // namespace

// The base class is constructed before m_services, so it takes its values from the parameter. The
// center and the logger are dereferenced at once and must not be null.
ZRPowerPointPollingSession::ZRPowerPointPollingSession(Services services, ZRSimulatedPolling& simulated,
                                                       const Clock& clock)
    : ZRVelaPollingSession(*services.center, simulated, clock, *services.logger)
    , m_services(services)
{
    // A name added here also needs a branch in notificationCallback(); without one it falls
    // through to the base class.
    const QStringList names{kNotificationSlideData,
                            kNotificationRefreshStarted,
                            kNotificationRefreshFinished,
                            kNotificationApplyAllPowerPointSlideAndChartSettings,
                            kNotificationApplyAllPowerPointCountdownSettings,
                            kNotificationResultSlideGUIDs,
                            kNotificationSlideShowSlideChanged,
                            kNotificationSlideShowEnded,
                            kNotificationSlideHorizontalChartDataUpdated,
                            kNotificationHotSpotQuestionData};
    for (const QString& name : names) {
        // The closure captures this, so the tokens are kept as a member and dropped first in the
        // destructor.
        m_observers.push_back(m_services.center->addObserver(
            name, [this](const Notification& notification) { notificationCallback(notification); }));
    }
}

ZRPowerPointPollingSession::~ZRPowerPointPollingSession()
{
    // Cleared by hand because members are otherwise destroyed only after this body, which would
    // leave the subscriptions in place during shutdown().
    m_observers.clear();
    // Called here and not left to the base destructor: by then virtual calls would no longer reach
    // this class's hooks.
    shutdown();
}

// A branch that needs data does nothing when the notification carries no object of the expected
// type.
void ZRPowerPointPollingSession::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    if (name == kNotificationSlideData) {
        if (const auto* data = notification.object(kNotificationSlideData))
            update(*data);
    } else if (name == kNotificationRefreshStarted) {
        m_unsupportedFeatureHandler.reset();
    } else if (name == kNotificationRefreshFinished) {
        const auto* action = notification.object(kNotificationRefreshFinished);
        // A missing action is not an error: the refresh still finishes, with false. Only
        // ZRStartSlideShowRefreshAction gives true.
        refreshFinished(action && *action == kStartSlideShowRefreshAction);
    } else if (name == kNotificationApplyAllPowerPointSlideAndChartSettings) {
        if (const auto* settings = notification.object(kNotificationApplyAllPowerPointSlideAndChartSettings))
            applyAllSlideAndChartSettings(*settings);
    } else if (name == kNotificationApplyAllPowerPointCountdownSettings) {
        if (const auto* settings = notification.object(kNotificationApplyAllPowerPointCountdownSettings))
            applyAllCountdownSettings(*settings);
    } else if (name == kNotificationResultSlideGUIDs) {
        if (const auto* message = notification.object(kNotificationResultSlideGUIDs))
            rebuildResultSlides(*message);
    } else if (name == kNotificationSlideShowSlideChanged) {
        // Polling is left open while a task is in progress, and nothing here tries again later.
        if (currentlyPolledQuestion() && !isAnyTaskInProgress())
            closePolling();
    } else if (name == kNotificationSlideShowEnded) {
        if (polling() && !isAnyTaskInProgress())
            closePolling();
        // Runs even when the close above was skipped, and after it when it was not.
        clearResults();
    } else if (name == kNotificationSlideHorizontalChartDataUpdated) {
        if (const auto* data = notification.object(kNotificationSlideHorizontalChartDataUpdated))
            updateHorizontalChartData(*data);
    } else if (name == kNotificationHotSpotQuestionData) {
        if (const auto* data = notification.object(kNotificationHotSpotQuestionData))
            updateHotSpotAreas(*data);
    } else {
        ZRVelaPollingSession::notificationCallback(notification);
    }
}

// Tables

QHash<QString, ZRResultSlideData> ZRPowerPointPollingSession::resultSlides() const
{
    const std::scoped_lock lock(threadLock());
    // The copy is made while the lock is held; later changes to the table do not show in it.
    return m_resultSlides;
}

std::optional<ZRResultSlideData> ZRPowerPointPollingSession::resultSlide(const QString& forGUID) const
{
    const std::scoped_lock lock(threadLock());
    const auto found = m_resultSlides.constFind(forGUID);
    if (found == m_resultSlides.cend())
        return std::nullopt;
    // Returns the entry by value, since a reference into the table could be invalidated by another
    // thread once the lock is released.
    return *found;
}

void ZRPowerPointPollingSession::setResultSlide(const ZRResultSlideData& resultSlideData)
{
    const std::scoped_lock lock(threadLock());
    // Replaces an entry with the same identifier: setting A twice leaves one entry, holding the
    // second data.
    m_resultSlides.insert(resultSlideData.guid, resultSlideData);
}

void ZRPowerPointPollingSession::removeResultSlide(const QString& forGUID)
{
    const std::scoped_lock lock(threadLock());
    // An identifier that is not in the table is ignored.
    m_resultSlides.remove(forGUID);
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::questionsToUpdate() const
{
    const std::scoped_lock lock(threadLock());
    // Copies the list but not the questions: its entries still point to the session's own objects.
    return m_questionsToUpdate;
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::questionsToReAlign() const
{
    const std::scoped_lock lock(threadLock());
    return m_questionsToReAlign;
}

QList<ZRVelaPollingSession::QuestionPointer> ZRPowerPointPollingSession::chartsToUpdate() const
{
    // Each of the three list accessors locks on its own, so calling them in turn does not give one
    // consistent picture if a refresh changes the lists in between.
    const std::scoped_lock lock(threadLock());
    return m_chartsToUpdate;
}

