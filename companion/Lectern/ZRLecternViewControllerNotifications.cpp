/*
 * Turns notifications about slides, polling, chat and presenter messages into changes of the strip
 * and calls on the session. Every subscribed notification enters through one callback, which picks
 * a branch by name. Slide events then split in two: slides without polling may open an info-slide
 * poll, while the others show existing results, load leader data or open their poll after a delay.
 * Widget changes are handed to onMain, and question data for paging and reports is read under the
 * session's threadLock. Info slides and leader slides reach analytics through the same report
 * method.
 */
#include "Lectern/ZRLecternViewController.h"

#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/Dispatch.h"
#include "Foundation/DispatchQueue.h"
#include "Foundation/NotificationCenter.h"
#include "Lectern/ZRResultNavigationViewController.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRHotSpotQuestion.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRMultipleChoiceQuestion.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKDataObjects/ZRQuestionKind.h"
#include "ZKPolling/ZKPollingNotifications.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRPPresenterMessage.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRVelaChatMessage.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

namespace {

// Passed to the logger as the origin of the messages logged here.
const QString kSource = QStringLiteral("ZRLecternViewController");
// The kind of a join-information slide in the opened-slide report.
const QString kJoinSlideKind = QStringLiteral("JOIN_INFO");

// An unknown slide counts as having no poll, so it takes the info-slide path and is not looked up
// in the session. A multiple-choice result slide is treated the same way.
bool isSlideWithoutPolling(ZRSlideType type)
{
    return type == ZRSlideType::powerPoint || type == ZRSlideType::unknown
        || type == ZRSlideType::multiChoiceResultSlide;
}

// Judges by the slide type in the event, so the polling buttons can be disabled without asking the
// session. isLeaderOrJoinQuestion judges by the stored question instead; slideShown uses both,
// because the lookup of a question may return none.
bool isLeaderOrJoinSlide(ZRSlideType type)
{
    return type == ZRSlideType::velaParticipantLeaderboardSlide || type == ZRSlideType::velaTeamMVPSlide
        || type == ZRSlideType::velaTeamLeaderboardSlide || type == ZRSlideType::joinSlide;
}

bool isLeaderOrJoinQuestion(ZRQuestionType type)
{
    return type == ZRQuestionType::participantLeader || type == ZRQuestionType::teamLeader
        || type == ZRQuestionType::teamRankingLeader || type == ZRQuestionType::joinInfo;
}

} // namespace

// Keeps what addObserver returns in m_observers, while the closures hold a raw this, so the
// registrations must not outlive the strip. A second call would register each name again, and one
// chat message would then count as two.
void ZRLecternViewController::commonInit()
{
    NotificationCenter& center = *m_services.center;
    const auto observe = [this, &center](const QString& name) {
        m_observers.push_back(
            center.addObserver(name, [this](const Notification& notification) { notificationCallback(notification); }));
    };
    observe(kNotificationSlideInfo);
    observe(kNotificationPollingOpened);
    observe(kNotificationPollingClosed);
    observe(kNotificationShowResultNavigation);
    observe(kNotificationTollexMessage);
    observe(kNotificationPowerPointEndPolling);
    observe(kNotificationSendResultsScreenShot);
    observe(kNotificationChatMessageReceived);
    observe(kNotificationSlideShowEnded);
}

// Does the waiting and the count-thread calls directly and hands widget work to onMain, whose
// closures receive the strip as an argument instead of capturing it. A name that matches no branch
// is ignored.
void ZRLecternViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    ZRPowerPointPollingSession& session = *m_services.session;
    if (name == kNotificationSlideInfo) {
        // The payload is looked up under the notification's own name; without one the event is
        // dropped.
        if (const auto* slide = notification.object(kNotificationSlideInfo))
            slideInfoReceived(*slide);
    } else if (name == kNotificationPollingOpened) {
        startCountThread();
        onMain([](ZRLecternViewController& strip) { strip.showOpenedLook(); });
    } else if (name == kNotificationPollingClosed) {
        stopCountThread();
        onMain([](ZRLecternViewController& strip) { strip.showClosedLook(); });
    } else if (name == kNotificationShowResultNavigation) {
        showResultsNavigationView();
    } else if (name == kNotificationTollexMessage) {
        if (const auto* message = notification.object(kNotificationTollexMessage))
            presenterMessage(message->messageType);
    } else if (name == kNotificationPowerPointEndPolling) {
        // A request to end polling is dropped, not queued, while the session has a task in
        // progress.
        if (!session.isAnyTaskInProgress())
            session.closePolling();
    } else if (name == kNotificationSendResultsScreenShot) {
        // A false result from pause abandons the opening, as in slideWithoutPolling.
        if (pause(kSlideWait))
            onMain([](ZRLecternViewController& strip) { strip.openInfoSlidePolling(); });
    } else if (name == kNotificationChatMessageReceived) {
        onMain([](ZRLecternViewController& strip) { strip.chatMessageReceived(); });
    } else if (name == kNotificationSlideShowEnded) {
        onMain([](ZRLecternViewController& strip) { strip.closeSideWindows(); });
    }
}

// A request to open polling skips the automatic delay and ends here even when a running task
// prevents the opening. Of the remaining actions just kActionPowerPointEvent goes on, and its
// slide type is reported before the slide is sorted.
void ZRLecternViewController::slideInfoReceived(const ZRSlideInfo& slide)
{
    if (slide.action == kActionOpenPolling) {
        if (!m_services.session->isAnyTaskInProgress())
            openPolling(slide, true);
        return;
    }
    if (slide.action != kActionPowerPointEvent)
        return;
    m_services.analytics->reportSlideShown(slide.slideType);
    if (isSlideWithoutPolling(slide.slideType))
        slideWithoutPolling();
    else
        slideShown(slide);
}

// The setting is read before the hop to the main thread and captured by value. The info-slide poll
// is requested before the strip is hidden, so turning showLecternOnAllSlides off affects the
// window and not the poll.
void ZRLecternViewController::slideWithoutPolling()
{
    if (!pause(kSlideWait))
        return;
    const bool showOnAllSlides = m_services.settings->softwareSettings().showLecternOnAllSlides();
    onMain([showOnAllSlides](ZRLecternViewController& strip) {
        strip.openInfoSlidePolling();
        if (!showOnAllSlides)
            strip.setWindowVisible(false);
    });
}

// Updates the strip by slide type first, then lets the session's question decide the rest: results
// are shown, leader and join slides are handled at once, and a fresh question is scheduled to
// open. A guid without a question ends after the first half.
void ZRLecternViewController::slideShown(const ZRSlideInfo& slide)
{
    const bool showOnAllSlides = m_services.settings->softwareSettings().showLecternOnAllSlides();
    onMain([type = slide.slideType, showOnAllSlides](ZRLecternViewController& strip) {
        strip.setWindowVisible(true);
        // Enabling comes first for each slide, which undoes the disabling left by an earlier
        // leader or join slide.
        strip.setPollingButtonsEnabled(true);
        if (!isLeaderOrJoinSlide(type))
            return;
        strip.setPollingButtonsEnabled(false);
        if (type == ZRSlideType::joinSlide && !showOnAllSlides)
            strip.onMain([](ZRLecternViewController& later) { later.setWindowVisible(false); });
    });

    ZRPowerPointPollingSession& session = *m_services.session;
    const std::shared_ptr<ZRQuestion> question = session.question(slide.guid);
    if (!question)
        return;
    bool hasResults = false;
    bool pages = false;
    ZRQuestionType type = ZRQuestionType::unknown;
    {
        // The values are copied out so that the branches below run without the lock;
        // reportSlideOpen, reached from there for leader slides, takes the same lock itself.
        const std::lock_guard lock(session.threadLock());
        type = question->questionType();
        if (const auto& results = question->results()) {
            hasResults = true;
            // Paging needs more rows than fit on one page: with a page size of 10, 25 rows show
            // the navigation and 10 rows do not. Hidden results rule it out whatever the row
            // count.
            pages = (type == ZRQuestionType::shortAnswer || type == ZRQuestionType::numericResponse)
                && question->resultsPageSize() < results->rowCount()
                && question->showResults() != ZRShowResultsType::hide;
        }
    }
    // Returning here keeps a question that already has results from being opened again by the
    // timer below.
    if (hasResults) {
        if (pages)
            showResultsNavigationView();
        else
            hideResultsNavigationView();
        return;
    }
    if (isLeaderOrJoinQuestion(type)) {
        leaderOrJoinSlideShown(question);
        return;
    }
    // Opens the slide's poll unless the show has moved on meanwhile.
    onMainAfter(kAutomaticOpeningDelay, [guid = slide.guid](ZRLecternViewController& strip) {
        const std::optional<ZRSlideInfo> current = strip.m_services.proxy->currentSlideInfo();
        if (!current || current->guid != guid || strip.m_services.session->polling())
            return;
        strip.togglePolling(false);
    });
}

// A running question poll is closed first, unless a task is in progress, and the info-slide poll
// next, before leader data is loaded. Join slides load nothing and take the default branch. No
// slide is passed to the report, so identifier and image flag come from a question.
void ZRLecternViewController::leaderOrJoinSlideShown(const std::shared_ptr<ZRQuestion>& question)
{
    ZRPowerPointPollingSession& session = *m_services.session;
    if (session.polling() && !session.isAnyTaskInProgress())
        session.closePolling();
    session.closeInfoSlidePolling();
    switch (question->questionType()) {
    case ZRQuestionType::participantLeader:
        loadParticipantLeadersData(question);
        break;
    case ZRQuestionType::teamLeader:
    case ZRQuestionType::teamRankingLeader:
        loadTeamLeadersData(question);
        break;
    default:
        break;
    }
    reportSlideOpen(std::nullopt, question);
}

// Asks the session to poll a slide that has no question, within the presentation's bounds. A
// disabled screenshot setting or a web session that is not running ends it silently, while missing
// bounds are logged.
void ZRLecternViewController::openInfoSlidePolling()
{
    if (!m_services.settings->softwareSettings().sendSlideScreenshots())
        return;
    if (!m_services.webService->sessionRunning())
        return;
    const QRectF bounds = m_services.proxy->getPresentationBounds();
    // QRectF::isNull is true when width and height are both zero, so a rectangle with a single
    // zero side still passes.
    if (bounds.isNull()) {
        m_services.logger->log(QStringLiteral("Error getting presentation window bounds"), kSource, ZRLogLevel::error);
        return;
    }
    m_services.session->openInfoSlidePolling(
        bounds,
        [handle = m_lifetime.handle(this)](bool success, const std::optional<QString>& slideGuid,
                                           const std::optional<QString>& imageUrl,
                                           const std::optional<ZRServiceError>& error) {
            // The strip may be gone when the session answers; the handle then fails to lock and
            // the answer is dropped.
            const auto held = handle.lock();
            if (!held)
                return;
            if (success) {
                // This record exists just for the report: a missing guid becomes an empty string,
                // and the image flag tells whether a URL came back. reportSlideOpen uses it unless
                // the session has a currently polled question.
                ZRSlideInfo slide;
                slide.guid = slideGuid.value_or(QString());
                slide.slideType = ZRSlideType::unknown;
                slide.hasImage = imageUrl.has_value();
                held->reportSlideOpen(slide, nullptr);
            } else {
                held->m_services.logger->log(error ? QStringLiteral("Error opening info slide polling: ")
                                                     + error->localizedDescription
                                                   : QStringLiteral("Error opening info slide polling"),
                                             kSource, ZRLogLevel::error);
            }
        });
}

void ZRLecternViewController::showResultsNavigationView()
{
    onMain([](ZRLecternViewController& strip) {
        // Read before unhiding, because the reload below depends on the earlier state.
        const bool wasHidden = strip.m_resultsNavigationView->isHidden();
        strip.m_resultsNavigationView->setHidden(false);
        // The strip grows by the navigation; it stays on its screen.
        if (QWidget* window = strip.window(); window != &strip && window->isVisible()) {
            // The new size must be settled before keepOnScreen, which would otherwise place the
            // smaller window.
            window->adjustSize();
            WindowPlacement::keepOnScreen(window);
        }
        if (!wasHidden)
            strip.m_services.center->post(kNotificationReloadResultsNavigation);
    });
}

void ZRLecternViewController::hideResultsNavigationView()
{
    onMain([](ZRLecternViewController& strip) { strip.m_resultsNavigationView->setHidden(true); });
}

// Codes 11 and 12 differ in the first argument of advanceSlide, and 11 also passes the session's
// polling state where 12 passes false. Other codes do nothing.
void ZRLecternViewController::presenterMessage(quint8 messageType)
{
    switch (messageType) {
    case 9:
        onMain([](ZRLecternViewController& strip) { strip.togglePolling(true); });
        break;
    case 10:
        m_services.proxy->runScript(ZRPowerPointMacros::showHidePresentation());
        break;
    case 11:
        m_services.proxy->advanceSlide(true, m_services.session->polling());
        break;
    case 12:
        m_services.proxy->advanceSlide(false, false);
        break;
    default:
        break;
    }
}

// Nothing is counted while the chat window is open. Otherwise the count goes from 2 to 3, say, and
// the badge follows; clearChatBadge resets both.
void ZRLecternViewController::chatMessageReceived()
{
    if (m_chatWindow)
        return;
    ++m_unreadChatCount;
    m_chatButton->setBadgeCount(m_unreadChatCount);
    m_chatButton->update();
}

void ZRLecternViewController::closeSideWindows()
{
    // The braces copy the four QPointers, so a close event that clears a member through
    // windowWillClose does not disturb the loop. A controller already deleted reads as null and is
    // skipped.
    for (const QPointer<WindowController>& field :
         {m_responsesWindow, m_participantWindow, m_chatWindow, m_joinCodePopupWindow}) {
        if (field)
            field->close();
    }
}

// A question typed as multiple choice whose object is not a ZRMultipleChoiceQuestion is reported
// as INFO_SLIDE. The switch has no default; the final return serves values outside the listed
// types.
QString ZRLecternViewController::questionOpenedKind(const ZRQuestion& question)
{
    switch (question.questionType()) {
    case ZRQuestionType::unknown:
        return QStringLiteral("UNKNOWN");
    case ZRQuestionType::multipleChoice:
        return dynamic_cast<const ZRMultipleChoiceQuestion*>(&question) ? questionKind(question)
                                                                        : QStringLiteral("INFO_SLIDE");
    case ZRQuestionType::shortAnswer:
    case ZRQuestionType::numericResponse:
    case ZRQuestionType::wordCloud:
    case ZRQuestionType::hotSpot:
        return questionKind(question);
    case ZRQuestionType::joinInfo:
        return kJoinSlideKind;
    case ZRQuestionType::participantLeader:
    case ZRQuestionType::teamLeader:
    case ZRQuestionType::teamRankingLeader:
        return QStringLiteral("LEADERBOARD");
    }
    return QStringLiteral("INFO_SLIDE");
}

// Picks its subject in order: the question being polled, then the one passed in, then the bare
// slide. A polled question therefore wins even when a slide was given.
void ZRLecternViewController::reportSlideOpen(const std::optional<ZRSlideInfo>& slide,
                                              const std::shared_ptr<ZRQuestion>& question)
{
    QString identifier = slide ? slide->guid : QString();
    bool hasImage = slide && slide->hasImage;
    std::shared_ptr<ZRQuestion> reported = m_services.session->currentlyPolledQuestion();
    if (!reported)
        reported = question;
    if (!reported) {
        m_services.analytics->reportQuestionOpened(identifier, QStringLiteral("INFO_SLIDE"), 0, false, false, hasImage,
                                                   false);
        return;
    }
    QString kind;
    int textLength = 0;
    bool anonymous = false;
    {
        // Everything the report needs is copied out in this block, so the lock is released before
        // analytics is called.
        const std::lock_guard lock(m_services.session->threadLock());
        identifier = reported->questionId().isEmpty() ? reported->guid() : reported->questionId();
        // QString::size counts UTF-16 code units, so most emoji add 2 to the length.
        textLength = static_cast<int>(reported->questionText().size());
        anonymous = reported->anonymous();
        // A hot spot question is judged by its own image file and other kinds by the screenshot
        // URL; either replaces the flag taken from the slide.
        if (const auto* hotSpot = dynamic_cast<const ZRHotSpotQuestion*>(reported.get()))
            hasImage = !hotSpot->image().fileName.isEmpty();
        else
            hasImage = !reported->screenshotUrl().isEmpty();
        kind = questionOpenedKind(*reported);
    }
    m_services.analytics->reportQuestionOpened(identifier, kind, textLength, false, anonymous, hasImage, false);
}
