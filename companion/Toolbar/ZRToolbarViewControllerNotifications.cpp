/*
 * Reacts to the app's notifications on behalf of the toolbar. The callback compares the name and
 * usually queues the matching reaction on the main thread, guarded so that a toolbar deleted in
 * the meantime is skipped; a few reactions run straight away on the posting thread. The reactions
 * share the window controllers, the polling mode and the unread chat count, which moves to the
 * lectern strip when a slide show starts and back to the toolbar when it ends. Starting a show or
 * creating a session also queues a pass that writes fresh join details to the join slides.
 */
#include "Toolbar/ZRToolbarViewController.h"

#include "Alerts/ZRProgressDisplayProtocol.h"
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Helper/JoinQRCodeGenerator.h"
#include "Lectern/ZRLecternViewController.h"
#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"
#include "PowerPoint Setup/ZRPowerPointMonitor.h"
#include "PowerPoint Setup/ZRPowerPointNotifications.h"
#include "PowerPoint Setup/ZRPowerPointProxy.h"
#include "UI/Buttons/ZRRibbonButtonCell.h"
#include "ZKAnalytics/ZRAnalyticsReporter.h"
#include "ZKDataObjects/ZRAccountInfo.h"
#include "ZKDataObjects/ZRCrashReporter.h"
#include "ZKDataObjects/ZRLoggerProtocol.h"
#include "ZKDataObjects/ZRQuestion.h"
#include "ZKMobileResponses/ZKMobileResponsesNotifications.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKRemotePoll/ZKRemotePollNotifications.h"
#include "ZKRemotePoll/ZRRemotePollController.h"
#include "ZKSettings/ZKSettingsNotifications.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSignIn/ZKSignInNotifications.h"
#include "ZKWebService/ZKWebServiceNotifications.h"
#include "ZKWebService/ZRServerURLs.h"
#include "ZKWebService/ZRVelaWebServiceProtocol.h"

#include <QFile>
#include <QPointer>

namespace {

// Goes on a join slide when clicker support is on but the receiver has no channel text to give.
// With clicker support off the slide gets an empty text instead.
const QString kNoChannelText = QStringLiteral("##, ##, ##, ##, ##");

} // namespace

// The names listed here are the ones notificationCallback has a branch for. A name added only here
// would arrive there and fall through the comparisons with no effect, so the two must change
// together.
QStringList ZRToolbarViewController::observedNotificationNames()
{
    return {kNotificationUserSignedIn,
            kNotificationUserAutoSignedIn,
            kNotificationUserSignedOut,
            kNotificationRefreshFinished,
            kNotificationSlideShowStarted,
            kNotificationSlideShowEnded,
            kNotificationMobileResponsesConnected,
            kNotificationMobileResponsesDisconnected,
            kNotificationPowerPointDidBecomeActive,
            kNotificationMobileResponsesPolledQuestionChanged,
            kMobileResponseConnectionCancelled,
            kNotificationCourseListUpdated,
            kNotificationMobileResponsesSessionEnded,
            kNotificationMobileResponsesLostConnection,
            kMobileResponseSessionCreated,
            kNotificationMobileResponsesStatusWindowClosed,
            kNotificationSimulatedSessionStarted,
            kNotificationChatMessageReceived,
            kNotificationRemotePollStatusUpdated,
            kNotificationRemotePollStateChanged,
            kNotificationClickerSettingsReset,
            kNotificationTeamCreated};
}

void ZRToolbarViewController::notificationCallback(const Notification& notification)
{
    const QString& name = notification.name();
    // Queued blocks capture this guarded pointer rather than a bare this. QPointer becomes null
    // when the object is destroyed, so a block that runs after that sees null and does nothing.
    const QPointer<ZRToolbarViewController> self(this);
    // Queues a member function that takes no arguments. Reactions that need an argument or an
    // extra condition, such as sessionConnected, write out their own block below.
    const auto later = [self](void (ZRToolbarViewController::*reaction)()) {
        Dispatch::main().async([self, reaction] {
            if (self)
                (self.data()->*reaction)();
        });
    };
    if (name == kNotificationUserSignedIn || name == kNotificationUserAutoSignedIn) {
        later(&ZRToolbarViewController::signedIn);
    } else if (name == kNotificationUserSignedOut) {
        // Runs at once on the posting thread, so the crash reporter drops the user before the
        // queued signedOut touches the windows.
        m_services.crashReporter->clearUser();
        later(&ZRToolbarViewController::signedOut);
    } else if (name == kNotificationRefreshFinished) {
        // The notification carries the action that asked for the refresh. A missing object or
        // another action is ignored, so a refresh started elsewhere does not take down the
        // toolbar's progress display.
        const QString* action = notification.object(kNotificationRefreshFinished);
        if (action && *action == kActionToolbarRefresh)
            later(&ZRToolbarViewController::refreshFinished);
    } else if (name == kNotificationSlideShowStarted) {
        later(&ZRToolbarViewController::slideShowStarted);
    } else if (name == kNotificationSlideShowEnded) {
        later(&ZRToolbarViewController::slideShowEnded);
    } else if (name == kNotificationMobileResponsesConnected) {
        Dispatch::main().async([self] {
            if (self)
                self->sessionConnected(false);
        });
    } else if (name == kNotificationMobileResponsesDisconnected) {
        later(&ZRToolbarViewController::updateUIForSessionEnded);
    } else if (name == kNotificationPowerPointDidBecomeActive) {
        // Visibility is tested when the block runs, not when it is queued. A window that
        // slideShowStarted has hidden by then is therefore not raised.
        Dispatch::main().async([self] {
            if (self && self->window()->isVisible())
                self->window()->raise();
        });
    } else if (name == kNotificationMobileResponsesPolledQuestionChanged) {
        Dispatch::main().async([self] {
            if (self)
                self->m_saveButton->setText(tr("End", "end button text"));
        });
    } else if (name == kMobileResponseConnectionCancelled || name == kNotificationMobileResponsesStatusWindowClosed) {
        // Needs no queueing for the toolbar's own sake: backToPowerPoint talks to the proxy and
        // touches no widget.
        backToPowerPoint();
    } else if (name == kNotificationCourseListUpdated || name == kNotificationMobileResponsesSessionEnded) {
        later(&ZRToolbarViewController::updateResultsMenuCourses);
    } else if (name == kNotificationMobileResponsesLostConnection) {
        // The handler is copied into the block, so the call does not depend on the services still
        // holding it. Without a handler nothing is queued.
        if (m_services.handleLostConnection)
            Dispatch::main().async([self, handle = m_services.handleLostConnection] {
                if (self)
                    handle();
            });
    } else if (name == kMobileResponseSessionCreated) {
        // Called directly on the posting thread; the slide update inside it queues itself on the
        // main thread.
        sessionCreated();
    } else if (name == kNotificationSimulatedSessionStarted) {
        Dispatch::main().async([self] {
            if (self)
                self->sessionConnected(true);
        });
    } else if (name == kNotificationChatMessageReceived) {
        // The count lives on the main thread: the badge and the chat window are read there.
        later(&ZRToolbarViewController::chatMessageReceived);
    } else if (name == kNotificationRemotePollStatusUpdated || name == kNotificationRemotePollStateChanged
               || name == kNotificationClickerSettingsReset) {
        // The settings window posts the reset on the main thread; the receiver's may come from any.
        if (Dispatch::isMainThread())
            updateReceiverState();
        else
            later(&ZRToolbarViewController::updateReceiverState);
    } else if (name == kNotificationTeamCreated) {
        // Handled before the callback returns, so the notification reference is not kept for
        // later.
        teamCreated(notification);
    }
}

// Closes the sign-in window first, then brings receiver and buttons up to date. The crash reporter
// gets a user only if an account is present. The mobile responses window comes last, so it opens
// when the toolbar already shows the signed-in state.
void ZRToolbarViewController::signedIn()
{
    if (m_signInWindowController) {
        m_signInWindowController->close();
        m_signInWindowController.reset();
    }
    updateReceiverState();
    updateButtonStates();
    if (const auto account = m_services.accountInfo->userAccount())
        m_services.crashReporter->setUser(*account);
    if (m_showMobileResponsesAfterSignIn)
        showMobileResponses();
}

void ZRToolbarViewController::signedOut()
{
    updateButtonStates();
    if (m_mobileResponsesWindowController) {
        m_mobileResponsesWindowController->close();
        m_mobileResponsesWindowController.reset();
    }
}

// Ends the modal progress, then has PowerPoint send its current slide and selection. The first
// script carries kActionRefreshFinished, where the refresh after an insert carries
// kActionRefreshTaskPane.
void ZRToolbarViewController::refreshFinished()
{
    m_services.progressDisplay->hideModalProgress();
    m_services.proxy->runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshFinished));
    m_services.proxy->runScript(ZRPowerPointMacros::sendSelectedSlides());
}

// Swaps the toolbar window for the lectern strip, then decides whether PowerPoint or this app ends
// up in front. slideShowEnded undoes the swap.
void ZRToolbarViewController::slideShowStarted()
{
    window()->hide();
    // A second start replaces the strip; its window goes with it.
    if (m_lecternWindowController)
        m_lecternWindowController->close();
    m_lecternWindowController = instantiate<WindowController>(kLecternStoryboardName, kLecternWindowIdentifier);
    if (m_lecternWindowController) {
        // While the strip is shown, it counts the unread messages.
        if (auto* strip = qobject_cast<ZRLecternViewController*>(m_lecternWindowController->contentViewController()))
            strip->setUnreadChatCount(m_unreadChatCount);
        m_lecternWindowController->showWindow();
    }
    m_services.analyticsReporter->reportPresentationStarted();

    // PowerPoint gets the focus unless the mobile responses window has to be shown. That takes
    // four things together: no running session, at least one question, a signed-in user and live
    // polling. With three questions but nobody signed in, this app is activated briefly and
    // PowerPoint is then brought to the front after all.
    bool activatePowerPoint = true;
    if (!m_services.webService->sessionRunning() && !m_services.pollingSession->questions().isEmpty()) {
        if (m_services.activateApplication)
            m_services.activateApplication();
        if (isSignedIn() && m_pollingMode == ZRPollingModeTag::livePolling) {
            showMobileResponses();
            activatePowerPoint = false;
        }
    }
    if (activatePowerPoint)
        m_services.proxy->activatePowerPoint();
    updateJoinInfoSlides();
}

// Tells the participants to wait, brings the toolbar back and takes over the chat count before the
// strip goes away.
void ZRToolbarViewController::slideShowEnded()
{
    m_services.webService->sendParticipantMessage(tr("Please Wait", "message"));
    window()->show();
    if (m_lecternWindowController) {
        // The count must be read before the strip is closed and released. chatMessageReceived
        // leaves the toolbar's number alone while the strip exists, so the strip's number is the
        // current one.
        if (auto* strip = qobject_cast<ZRLecternViewController*>(m_lecternWindowController->contentViewController()))
            showUnreadChatCount(strip->unreadChatCount());
        m_lecternWindowController->close();
        m_lecternWindowController.reset();
    }
    m_services.analyticsReporter->reportSlideShowSetting(m_services.settings->softwareSettings().slideShowEndFlag());
    m_services.analyticsReporter->reportPresentationEnded();
}

// Puts the toolbar into its running-session state: the End button replaces the mobile responses
// button and the session controls appear. A simulated session keeps the chat badge as it is, while
// a live one starts with it cleared.
void ZRToolbarViewController::sessionConnected(bool simulated)
{
    m_mobileResponsesButton->hide();
    m_saveButton->show();
    m_pollingMode = simulated ? ZRPollingModeTag::simulatedPolling : ZRPollingModeTag::livePolling;
    for (ZRRibbonButtonCell* control : {m_participantsButton, m_responsesButton, m_chatButton})
        control->show();
    if (!simulated)
        clearChatBadge();
    m_services.pollingSession->setAllowSimulated(simulated);
    m_saveButton->setText(tr("End", "end button text"));
}

void ZRToolbarViewController::backToPowerPoint()
{
    if (m_services.proxy->slideShowRunning())
        m_services.proxy->activatePowerPoint();
}

// Brings the clicker receiver in line with the setting. Support on with an idle receiver starts
// polling, and support off with a polling or listening one stops it. In the two remaining
// combinations the receiver already matches and is left alone, so polling is not started twice.
void ZRToolbarViewController::sessionCreated()
{
    updateJoinInfoSlides();
    m_services.analyticsReporter->reportFreestandStarted();
    const bool clickerSupport = m_services.settings->softwareSettings().clickerSupportEnabled();
    const ZRRemotePollState state = m_services.remotePollController->state();
    const bool remotePolling = state == ZRRemotePollState::polling || state == ZRRemotePollState::listening;
    if (clickerSupport && !remotePolling)
        m_services.remotePollController->startRemotePolling();
    else if (!clickerSupport && remotePolling)
        m_services.remotePollController->stopRemotePolling();
}

// Raises the badge by one, from 2 to 3 for example, unless the chat window is open or the strip
// exists. During a show the strip's count applies and comes back through slideShowEnded.
void ZRToolbarViewController::chatMessageReceived()
{
    if (chatWindowOpen() || m_lecternWindowController)
        return;
    showUnreadChatCount(m_unreadChatCount + 1);
}

void ZRToolbarViewController::teamCreated(const Notification& notification)
{
    const QVariant count = notification.userInfo().value(QStringLiteral("count"));
    const QVariant teamType = notification.userInfo().value(QStringLiteral("teamType"));
    // The types must match exactly, with no conversion: a count sent as a string or a 64-bit
    // number drops the report. A missing key gives an invalid QVariant, which fails the same test.
    if (count.typeId() != QMetaType::Int || teamType.typeId() != QMetaType::QString)
        return;
    m_services.analyticsReporter->reportTeamsCreated(count.toInt(), teamType.toString());
}

// Can be called from the posting thread, as sessionCreated does, because the rendering itself is
// queued on the main thread.
void ZRToolbarViewController::updateJoinInfoSlides()
{
    Dispatch::main().async([self = QPointer(this)] {
        if (self)
            self->renderJoinInfoSlides();
    });
}

// Works in two phases: it collects the ids of the join slides under the session lock, then
// generates and places the pictures without it.
void ZRToolbarViewController::renderJoinInfoSlides()
{
    QStringList joinSlides;
    {
        ZRVelaPollingSession& session = *m_services.pollingSession;
        // Held only while the question list is read. The ids are copied out, so a list that
        // changes during the slower generating and scripting below does not disturb the second
        // loop.
        const std::lock_guard lock(session.threadLock());
        for (const ZRVelaPollingSession::QuestionPointer& question : session.questions()) {
            if (question->questionType() == ZRQuestionType::joinInfo)
                joinSlides << question->guid();
        }
    }
    for (const QString& guid : joinSlides) {
        // A picture is requested for each slide in turn, because one that was not placed is
        // deleted at the end of its round and cannot serve the next slide.
        JoinQRCodeGenerator generator(*m_services.pollingSession, m_services.settings->systemSettings(),
                                      *m_services.fileSystem, *m_services.logger, m_services.joinImagesFolder);
        const JoinQRCodeGenerator::JoinQRCode code = generator.generateJoinInfoQRCodeURL();
        QString channelText;
        if (m_services.settings->softwareSettings().clickerSupportEnabled()) {
            channelText = m_services.remotePollController->channelText();
            if (channelText.isEmpty())
                channelText = kNoChannelText;
        }
        // Without a path there is no picture to place or delete, so this slide stays as it was and
        // the loop goes on.
        if (!code.qrCodeUrl)
            continue;
        // The script runs only when there is a join code that is not empty. A picture without a
        // code thus counts as not placed and is removed below.
        const bool placed = code.joinCode && !code.joinCode->isEmpty()
            && m_services.proxy->runScript(ZRPowerPointMacros::updateJoinInfo(
                guid, *code.qrCodeUrl, *code.joinCode, ZRServerURLs::pollingDomain(), channelText));
        // The slide holds its own copy of a picture it took; one it did not take is of no use.
        if (placed)
            JoinQRCodeGenerator::joinInfoQRCodeUsed(*code.qrCodeUrl);
        else
            QFile::remove(*code.qrCodeUrl);
    }
}
