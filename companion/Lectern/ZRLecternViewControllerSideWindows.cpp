/*
 * Opens, places, tracks and closes the strip's side windows, and runs the menu that adds slides. A
 * button click is a toggle: if the window's QPointer field is set the window is closed, otherwise
 * it is built from a storyboard, bound to the strip, given the session and shown. Close and move
 * events come back through an event filter, which clears the field or remembers the join-code
 * window's position. Button states are derived from these fields, so a field has to be cleared
 * before the buttons are refreshed.
 */
#include "Lectern/ZRLecternViewController.h"

#include "AppKit/Storyboard.h"
#include "AppKit/StoryboardSegue.h"
#include "AppKit/WindowController.h"
#include "AppKit/WindowPlacement.h"
#include "Data Objects/Polling/ZRPowerPointPollingSession.h"
#include "Foundation/SizeText.h"
#include "Lectern/ZRCustomQuestionWindowController.h"
#include "UI/Buttons/ZRLecternSelectionButtonCell.h"
#include "ZKDataObjects/ZRNamedColors.h"
#include "ZKPollingWindows/JoinCodePopupViewController.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKSettings/ZRSettingsController.h"
#include "ZKSettings/ZRUserDefaults.h"
#include "ZKUI/ZRIconEngine.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include <algorithm>
#include <initializer_list>

namespace {

// The responses, participant and chat names also act as keys in showSideWindow, where they decide
// which content is accepted and whether the chat badge is cleared.
const QString kResponsesStoryboard = QStringLiteral("ResponsesWindow");
const QString kParticipantStoryboard = QStringLiteral("ParticipantWindow");
const QString kChatStoryboard = QStringLiteral("ChatWindow");
const QString kJoinInfoStoryboard = QStringLiteral("JoinInfoWindow");
const QString kJoinCodePopupWindow = QStringLiteral("JoinCodePopupWindow");

// False for a null controller too, so a storyboard that yields nothing and one with the wrong
// content are refused by the same test.
template <class Content>
bool shows(const WindowController* controller)
{
    return controller && qobject_cast<Content*>(controller->contentViewController());
}

// Qt hides a visible widget when its window flags change, so this has to run before showInFront.
void setWindowLevel(WindowController* controller)
{
    if (QWidget* window = controller->window())
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// Raising and activating come after showing, since a hidden window cannot take the focus.
void showInFront(WindowController* controller)
{
    controller->showWindow();
    if (QWidget* window = controller->window()) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace

// The aliasing constructor with an empty owner gives a pointer that counts no references and
// deletes nothing. A weak_ptr made from it is expired from the start, so a receiver cannot use one
// to track the session.
std::shared_ptr<ZRVelaPollingSession> ZRLecternViewController::sharedSession() const
{
    // The composition root owns the session and outlives every side window.
    return {std::shared_ptr<void>(), m_services.session};
}

// Visibility is worked out at each click, because teams and custom questions can change between
// openings.
void ZRLecternViewController::addSlideClicked()
{
    const bool teams = !m_services.session->getTeams().isEmpty();
    m_menuItemTeamLeaders->setVisible(teams);
    m_menuItemTeamRanking->setVisible(teams);
    m_menuItemRecent->setVisible(m_customQuestions && !m_customQuestions->isEmpty());
    const QPoint below = m_addSlideButton->mapToGlobal(QPoint(0, m_addSlideButton->height()));
    // popup places the given action at the point. For an empty menu value(0) yields null, and the
    // point alone is used.
    m_addSlideMenu->popup(below, m_addSlideMenu->actions().value(0));
}

// Fixed entries are recognised by their action pointer. Custom questions have no such member and
// are recognised by the ZRCustomQuestion stored in the action's data.
void ZRLecternViewController::menuItemClicked(QAction* sender)
{
    if (sender == m_menuItemCustom) {
        // While a controller is held, a further click does nothing, so at most one custom-question
        // window exists.
        if (m_customQuestionWindowController)
            return;
        m_customQuestionWindowController = std::make_unique<ZRCustomQuestionWindowController>(*m_services.settings);
        m_customQuestionWindowController->setDelegate(this);
        m_customQuestionWindowController->showWindow();
        if (QWidget* window = m_customQuestionWindowController->window())
            window->activateWindow();
    } else if (sender == m_menuItemParticipantLeaders) {
        addParticipantLeaderSlide();
    } else if (sender == m_menuItemTeamLeaders) {
        addTeamLeaderSlide();
    } else if (sender == m_menuItemTeamRanking) {
        addTeamRankingSlide();
    } else if (sender == m_menuItemJoinSlide) {
        addJoinInfoSlide();
    } else if (sender && sender->data().canConvert<ZRCustomQuestion>()) {
        addCustomQuestion(sender->data().value<ZRCustomQuestion>());
    }
}

// The selection flips first because tintResponsesIcon reads it. The same call then opens or closes
// the window, depending on its field.
void ZRLecternViewController::sideWindowClicked(ZRLecternSelectionButtonCell* button)
{
    button->toggleSelection();
    if (button == m_responsesButton) {
        tintResponsesIcon();
        showResponses();
    } else if (button == m_joinCodeButton) {
        showJoinInformation();
    } else if (button == m_usersButton) {
        showParticipants();
    } else if (button == m_chatButton) {
        showChat();
    }
}

// Needs both colours; with either missing, the icon and the count keep their present look.
void ZRLecternViewController::tintResponsesIcon()
{
    const std::optional<QColor> selected = m_responsesButton->selectedTitleAndIconColor();
    const std::optional<QColor> unselected = m_responsesButton->unselectedTitleAndIconColor();
    if (!selected || !unselected)
        return;
    const bool isSelected = m_responsesButton->isSelected();
    const QColor tint = isSelected ? *selected : *unselected;
    // The count and its icon sit on the strip's card: behind the selected tint they take the
    // selected button's background, so they stay readable.
    const QColor background =
        isSelected ? m_responsesButton->selectedBackgroundColor() : m_responsesButton->unselectedBackgroundColor();
    m_responseImageView->setPixmap(QPixmap::fromImage(ZRIconEngine::image(QStringLiteral("responses"), 22, tint)));
    for (QLabel* label : {m_responseImageView, m_responseCountLabel}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, tint);
        palette.setColor(QPalette::Window, background);
        label->setPalette(palette);
        // The palette's Window colour is painted only with auto-fill on, so an unselected label
        // lets the card show through.
        label->setAutoFillBackground(isSelected);
    }
}

// A count of 3 gives a badge of 3, while zero or a negative count removes the badge.
void ZRLecternViewController::setUnreadChatCount(int count)
{
    m_unreadChatCount = count;
    m_chatButton->setBadgeCount(count > 0 ? std::optional<int>(count) : std::nullopt);
    m_chatButton->update();
}

// Used when a chat window opens. Messages are not counted while it stays open, so counting
// restarts from zero after it closes.
void ZRLecternViewController::clearChatBadge()
{
    m_unreadChatCount = 0;
    m_chatButton->setBadgeCount(std::nullopt);
    m_chatButton->update();
}

// Deletion waits for the event loop, so a controller can be closed from within an event of its own
// window. Callers clear their field first; windowWillClose then finds no match and does not
// schedule a deletion as well.
void ZRLecternViewController::closeWindow(WindowController* controller)
{
    if (!controller)
        return;
    controller->close();
    controller->deleteLater();
}

// The parent takes ownership, so a controller released from its unique_ptr is destroyed with the
// strip at the latest. With delegate false no filter is installed, and the window's close and move
// events do not reach eventFilter.
void ZRLecternViewController::bindSideWindow(WindowController* controller, bool delegate)
{
    controller->setParent(this);
    if (delegate && controller->window())
        controller->window()->installEventFilter(this);
    setWindowLevel(controller);
}

// Taking the field by reference lets one body serve three windows. Nothing is stored until the
// content has been checked: on a mismatch the field stays null and the unique_ptr destroys the
// controller.
void ZRLecternViewController::showSideWindow(QPointer<WindowController>& field, const QString& storyboard)
{
    if (field) {
        WindowController* open = field;
        // Cleared before closing, so the refresh in windowWillClose sees the window as gone and
        // deselects its button.
        field = nullptr;
        closeWindow(open);
        return;
    }
    std::unique_ptr<WindowController> controller = instantiateInitial<WindowController>(storyboard);
    // Any name other than the responses and participant storyboards is expected to hold chat
    // content.
    const bool expected = storyboard == kResponsesStoryboard ? shows<ZRResponsesViewController>(controller.get())
        : storyboard == kParticipantStoryboard               ? shows<ZRParticipantViewController>(controller.get())
                                                             : shows<ZRChatViewController>(controller.get());
    if (!expected)
        return;
    if (storyboard == kChatStoryboard)
        clearChatBadge();
    // Each window opens down and right of those already open, leaving their title bars in sight.
    const auto open = {m_responsesWindow.data(), m_participantWindow.data(), m_chatWindow.data()};
    // The new controller is not in its field yet, so this counts the others: with responses and
    // chat visible it gets slot 2, with none visible slot 0.
    const int slot = static_cast<int>(std::count_if(open.begin(), open.end(), [](const WindowController* each) {
        return each && each->window() && each->window()->isVisible();
    }));
    // From here the controller is owned through the parent that bindSideWindow sets.
    WindowController* shown = controller.release();
    field = shown;
    bindSideWindow(shown, true);
    if (auto* responses = qobject_cast<ZRResponsesViewController*>(shown->contentViewController()))
        responses->setPollingSession(sharedSession());
    else if (auto* participants = qobject_cast<ZRParticipantViewController*>(shown->contentViewController()))
        participants->setPollingSession(sharedSession());
    else if (auto* chat = qobject_cast<ZRChatViewController*>(shown->contentViewController()))
        chat->setPollingSession(sharedSession());
    // The strip's own screen is preferred, so the window opens where the strip is; the primary
    // screen is the fallback.
    if (const QScreen* screen = window()->screen() ? window()->screen() : QGuiApplication::primaryScreen())
        WindowPlacement::cascade(shown->window(), slot, *screen);
    showInFront(shown);
}

void ZRLecternViewController::showResponses()
{
    showSideWindow(m_responsesWindow, kResponsesStoryboard);
}

void ZRLecternViewController::showParticipants()
{
    showSideWindow(m_participantWindow, kParticipantStoryboard);
}

void ZRLecternViewController::showChat()
{
    showSideWindow(m_chatWindow, kChatStoryboard);
}

// Toggles like showSideWindow, but restores a saved size and a remembered position instead of
// cascading.
void ZRLecternViewController::showJoinInformation()
{
    if (m_joinCodePopupWindow) {
        WindowController* open = m_joinCodePopupWindow;
        m_joinCodePopupWindow = nullptr;
        closeWindow(open);
        return;
    }
    std::unique_ptr<WindowController> controller =
        instantiate<WindowController>(kJoinInfoStoryboard, kJoinCodePopupWindow);
    if (!controller)
        return;
    WindowController* shown = controller.release();
    // Stored before the placement below, because positionToBottomRight measures the window through
    // this field and returns (0, 0) without it.
    m_joinCodePopupWindow = shown;
    bindSideWindow(shown, true);
    auto* popup = qobject_cast<JoinCodePopupViewController*>(shown->contentViewController());
    if (!popup)
        return;
    popup->setPollingSession(sharedSession());
    QWidget* window = shown->window();
    window->adjustSize();
    const std::optional<QString> savedText =
        m_services.settings->userDefaults()->string(JoinCodePopupViewController::userDefaultsKey);
    // With no saved text, or text that yields no size, the window keeps the size from adjustSize.
    if (const std::optional<QSizeF> saved = savedText ? SizeText::size(*savedText) : std::nullopt)
        window->resize(saved->toSize());
    window->move(positionToBottomRight());
    showInFront(shown);
    // Shown, the window has its frame: the frame's corner is the one placed.
    if (!m_joinCodeWindowPosition)
        window->move(positionToBottomRight());
}

// Uses x + width because QRect::right() is one pixel less. A 1920 by 1040 area at (0, 0) and a
// width of 300 give (1620, 1040); y is the area's bottom edge, so the caller still has to subtract
// the height.
QPoint ZRLecternViewController::bottomRightOrigin(const QRect& availableArea, int windowWidth)
{
    return {availableArea.x() + availableArea.width() - windowWidth, availableArea.y() + availableArea.height()};
}

// A remembered position wins over the corner. Otherwise, in a 1920 by 1040 area at (0, 0), a 300
// by 200 frame lands at (1620, 840).
QPoint ZRLecternViewController::positionToBottomRight() const
{
    if (m_joinCodeWindowPosition)
        return *m_joinCodeWindowPosition;
    const QWidget* window = m_joinCodePopupWindow ? m_joinCodePopupWindow->window() : nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!window || screens.isEmpty())
        return {0, 0};
    // The frame's top-left corner such that its bottom-right corner is the area's.
    const QSize frame = window->frameGeometry().size();
    const QPoint bottomRight = bottomRightOrigin(screens.first()->availableGeometry(), frame.width());
    return {bottomRight.x(), bottomRight.y() - frame.height()};
}

// Each selection follows from its field alone, so repeated calls are harmless and it does not
// matter how a window was closed.
void ZRLecternViewController::updateButtonsState()
{
    m_usersButton->setIsSelected(m_participantWindow != nullptr);
    m_responsesButton->setIsSelected(m_responsesWindow != nullptr);
    tintResponsesIcon();
    m_chatButton->setIsSelected(m_chatWindow != nullptr);
    m_joinCodeButton->setIsSelected(m_joinCodePopupWindow != nullptr);
    // The casts give the braces a single element type, without which the list cannot be deduced.
    for (QWidget* button : {static_cast<QWidget*>(m_usersButton), static_cast<QWidget*>(m_responsesButton),
                            static_cast<QWidget*>(m_chatButton), static_cast<QWidget*>(m_joinCodeButton)})
        button->update();
}

// Refreshes the buttons even without a match, which is the case when a toggle has already cleared
// the field.
void ZRLecternViewController::windowWillClose(QWidget* window)
{
    // Addresses are listed here, not copies, because the member itself has to be cleared.
    for (QPointer<WindowController>* field :
         {&m_responsesWindow, &m_participantWindow, &m_chatWindow, &m_joinCodePopupWindow}) {
        if (*field && (*field)->window() == window) {
            WindowController* closing = *field;
            *field = nullptr;
            // Deferred, because this runs inside the close event of the controller's own window.
            closing->deleteLater();
            break;
        }
    }
    updateButtonsState();
}

// Moves made before the window is visible are ignored, so its initial placement is not taken for a
// remembered position. Later moves count, including those made by code.
void ZRLecternViewController::windowDidMove(QWidget* window)
{
    if (m_joinCodePopupWindow && m_joinCodePopupWindow->window() == window && window->isVisible())
        m_joinCodeWindowPosition = window->pos();
}

// Notes the event and leaves the result to the base class, so watching alone does not consume it.
bool ZRLecternViewController::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* window = qobject_cast<QWidget*>(watched)) {
        // A closed window goes; one only hidden (minimised) stays.
        if (event->type() == QEvent::Close)
            windowWillClose(window);
        else if (event->type() == QEvent::Move)
            windowDidMove(window);
    }
    return ViewController::eventFilter(watched, event);
}

// Second route for a side window: the segue supplies the controller, which goes into the same
// fields as in showSideWindow. An identifier not listed here is still bound and shown, but no
// field tracks it.
void ZRLecternViewController::prepare(const StoryboardSegue& segue, QObject*)
{
    auto* controller = qobject_cast<WindowController*>(segue.destinationController());
    if (!controller)
        return;
    bindSideWindow(controller, false);
    const QString& identifier = segue.identifier();
    if (identifier == u"showResponsesWindow") {
        m_responsesWindow = controller;
        if (auto* responses = qobject_cast<ZRResponsesViewController*>(controller->contentViewController()))
            responses->setPollingSession(sharedSession());
    } else if (identifier == u"showParticipantWindow") {
        m_participantWindow = controller;
        if (auto* participants = qobject_cast<ZRParticipantViewController*>(controller->contentViewController()))
            participants->setPollingSession(sharedSession());
    } else if (identifier == u"showChatWindow") {
        clearChatBadge();
        m_chatWindow = controller;
        if (auto* chat = qobject_cast<ZRChatViewController*>(controller->contentViewController()))
            chat->setPollingSession(sharedSession());
    }
    // Comes last, once the session is set and the window flag has changed.
    showInFront(controller);
}
