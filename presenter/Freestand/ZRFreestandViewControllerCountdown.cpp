/*
 * Drives the strip's countdown, its expanded and shrunk layouts, its side windows and its settings
 * windows. The remaining time lives in m_countdown while m_progressCountdownTimer only supplies
 * the ticks, so pausing keeps the time and resetting restores it from the setting. A tick that
 * expires stops the timer and closes an open poll. A side window is handed the polling session
 * before it is shown, and the settings windows are created afresh on each request and owned by
 * members until they close.
 */
#include "Freestand/ZRFreestandViewController.h"

#include "AppKit/SheetWindow.h"
#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "Freestand/ZRFreestandWindowFrame.h"
#include "ZKPolling/ZRVelaPollingSession.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRJoinInfoViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKSettings/Window/ZRSettingsStoryboard.h"
#include "ZKSettings/Window/ZRSettingsViewController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKUI/ZRIconEngine.h"
#include "ZKUI/ZRModalWindowController.h"
#include "ZKUI/ZRProgressBarView.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Returns false for a null controller, for missing content and for content of another class.
// Callers then leave the window unopened, so no side window appears without its session.
template <class Content>
bool giveSession(WindowController* controller, const std::shared_ptr<ZRVelaPollingSession>& session)
{
    auto* content = qobject_cast<Content*>(controller ? controller->contentViewController() : nullptr);
    if (!content)
        return false;
    content->setPollingSession(session);
    return true;
}

} // namespace

// Countdown.

int ZRFreestandViewController::countdownSetting() const
{
    // Read from the settings on each call, so a changed setting takes effect at the next reset or
    // progress update without being copied here.
    return m_services.settings->softwareSettings().freestandCountdownTime();
}

bool ZRFreestandViewController::countdownRunning() const
{
    return m_progressCountdownTimer->isActive();
}

void ZRFreestandViewController::updateCountdownLabel()
{
    const int seconds = m_countdown.seconds();
    m_lblProgressCountdown->setText(ZRFreestandCountdown::label(seconds));
    // Progress is measured against the setting, not against the time the countdown started with.
    // Both the label and the bar take the same seconds value.
    m_countdownProgressView->setProgress(ZRFreestandCountdown::progress(seconds, countdownSetting()));
}

void ZRFreestandViewController::updateCountdownImage()
{
    // The icon follows the timer's state at this moment, so callers start or stop the timer first
    // and update the image afterwards.
    const QString name = countdownRunning() ? QStringLiteral("ic_pause_thin") : QStringLiteral("ic_timer");
    m_imgProgressCountdown->setPixmap(
        QPixmap::fromImage(ZRIconEngine::image(name, m_imgProgressCountdown->width(), Qt::black)));
    m_imgProgressCountdown->setProperty("imageName", name);
}

void ZRFreestandViewController::stopCountdownTimer()
{
    m_progressCountdownTimer->stop();
}

void ZRFreestandViewController::resetCountdown()
{
    // The timer must stop before the image is chosen, or the pause icon would stay. The label
    // comes last because it reads the seconds that reset has just set.
    stopCountdownTimer();
    updateCountdownImage();
    m_countdown.reset(countdownSetting());
    updateCountdownLabel();
}

void ZRFreestandViewController::setCountdownControlsEnabled(bool enabled)
{
    m_btnProgressCountdown->setEnabled(enabled);
    m_btnOutletIncrementCountdown->setEnabled(enabled);
    m_btnOutletDecrementCountdown->setEnabled(enabled);
}

// The increment and decrement calls report whether the time changed, and the label is redrawn only
// then. A sender that is neither button just redraws the current time.
void ZRFreestandViewController::handleCountdownChange(QObject* sender)
{
    if (sender == m_btnOutletIncrementCountdown) {
        if (m_countdown.increment())
            updateCountdownLabel();
    } else if (sender == m_btnOutletDecrementCountdown) {
        if (m_countdown.decrement())
            updateCountdownLabel();
    } else {
        updateCountdownLabel();
    }
}

void ZRFreestandViewController::startStopProgressTimer()
{
    if (countdownRunning())
        stopCountdownTimer();
    else
        startCountdownTimer();
    updateCountdownImage();
}

void ZRFreestandViewController::startCountdownTimer()
{
    m_progressCountdownTimer->start();
}

void ZRFreestandViewController::updateProgressCountdownTimer()
{
    const ZRFreestandCountdown::Tick tick = m_countdown.tick();
    // Expiry stops the timer even when no poll is open. The label and bar below use the seconds
    // returned by the tick rather than asking m_countdown again.
    if (tick.expired) {
        stopCountdownTimer();
        if (m_services.session->polling())
            m_services.session->closePolling();
    }
    m_lblProgressCountdown->setText(ZRFreestandCountdown::label(tick.shownSeconds));
    m_countdownProgressView->setProgress(ZRFreestandCountdown::progress(tick.shownSeconds, countdownSetting()));
}

// Layout.

bool ZRFreestandViewController::expanded() const
{
    // The expand button doubles as the layout state. isHidden() stays false when only the window
    // around the button is hidden, so the answer holds while the strip is off screen.
    return m_btnOutletExpand->isHidden();
}

void ZRFreestandViewController::shrink()
{
    setChartVisible(false);
    for (QPushButton* button : {m_btnOutletShrink, m_btnOutletShowChart, m_btnOutletOptions, m_btnOutletEnd})
        button->hide();
    m_btnOutletExpand->show();
    // setChartVisible has already laid the strip out, but with the four buttons still showing.
    // This second pass measures it without them.
    relayout();
}

void ZRFreestandViewController::expand()
{
    for (QPushButton* button : {m_btnOutletShrink, m_btnOutletShowChart, m_btnOutletOptions, m_btnOutletEnd})
        button->show();
    m_btnOutletExpand->hide();
    // Comes last because it ends with the relayout, which has to count the buttons shown above.
    setChartVisible(true);
}

// Side windows and the options menu.

void ZRFreestandViewController::showSideWindow(WindowController* controller)
{
    controller->showWindow();
    if (QWidget* side = controller->window()) {
        side->raise();
        side->activateWindow();
    }
}

void ZRFreestandViewController::showChatWindow()
{
    // The session is handed over on every opening, not just the first.
    if (giveSession<ZRChatViewController>(m_windowControllerChat.get(), m_services.session))
        showSideWindow(m_windowControllerChat.get());
}

void ZRFreestandViewController::showParticipantsWindow()
{
    if (giveSession<ZRParticipantViewController>(m_windowControllerParticipant.get(), m_services.session))
        showSideWindow(m_windowControllerParticipant.get());
}

void ZRFreestandViewController::showResponsesWindow()
{
    if (giveSession<ZRResponsesViewController>(m_windowControllerResponses.get(), m_services.session))
        showSideWindow(m_windowControllerResponses.get());
}

void ZRFreestandViewController::showJoinInformationWindow()
{
    if (giveSession<ZRJoinInfoViewController>(m_windowControllerJoinInfo.get(), m_services.session))
        showSideWindow(m_windowControllerJoinInfo.get());
}

void ZRFreestandViewController::toggleAnonymous()
{
    // openPolling copies this flag into the next question, so a question already opened keeps its
    // own value. The menu text names the action on offer, while the heading names the present
    // state.
    m_anonymousEnabled = !m_anonymousEnabled;
    menuItemAnonymous()->setText(m_anonymousEnabled ? tr("Disable Anonymous", "menu text")
                                                    : tr("Enable Anonymous", "menu text"));
    m_labelResponseAnonymousHeading->setText(m_anonymousEnabled ? QStringLiteral("Anonymous")
                                                                : QStringLiteral("Responses"));
}

bool ZRFreestandViewController::hasAttachedSheet() const
{
    const QWidget* strip = window();
    // A hidden sheet can still be a child of the window, so finding one is not enough; it must
    // also be visible.
    for (const SheetWindow* sheet : strip->findChildren<SheetWindow*>()) {
        if (sheet->isVisible())
            return true;
    }
    return false;
}

void ZRFreestandViewController::showPreferences()
{
    // The mode is static, so it is set before the storyboard creates the controller.
    ZRSettingsViewController::setSettingsMode(ZRSettingsViewController::kFreestandSettingsMode);
    m_settingsWindowController = instantiateInitial<WindowController>(kSettingsStoryboardName);
    if (!m_settingsWindowController)
        return;
    ViewController* content = m_settingsWindowController->contentViewController();
    // When window() is this view itself, there is no surrounding strip window to attach a sheet
    // to.
    if (window() == this || !content)
        return;
    SheetWindow* sheet = presentAsSheet(content);
    sheet->adjustSize();
    sheet->move(ZRFreestandWindowFrame::sheetPosition(window()->frameGeometry(), sheet->size()));
    // The controller is kept until its sheet is destroyed. deleteLater puts its deletion off to
    // the event loop, so it is not deleted in the middle of the sheet's destroyed signal.
    connect(sheet, &QObject::destroyed, this, [this] {
        if (m_settingsWindowController)
            m_settingsWindowController.release()->deleteLater();
    });
}

void ZRFreestandViewController::showClickerSettings()
{
    m_connectionPreferencesWindowController =
        instantiate<WindowController>(kSettingsStoryboardName, kClickerSettingsWindowIdentifier);
    auto* modal = qobject_cast<ZRModalWindowController*>(m_connectionPreferencesWindowController.get());
    if (!modal || !modal->window()) {
        m_connectionPreferencesWindowController.reset();
        return;
    }
    // The member keeps the controller alive while the modal window is open, and this callback lets
    // it go. The QPointer covers a strip that is destroyed before the modal window ends.
    modal->runModal([strip = QPointer<ZRFreestandViewController>(this)] {
        if (strip)
            strip->m_connectionPreferencesWindowController.reset();
    });
}
