/*
 * Fills the storyboard registry with factories for the polling side windows and the start-teams
 * sheet. A registration pairs a storyboard name and a controller name with a callable, and the
 * controller is built when that callable runs, not at registration. The windows share one template
 * that puts a new view controller inside a window controller. The function has to run before these
 * names are looked up.
 */
#include "ZKPollingWindows/ZRPollingWindowsStoryboards.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "ZKPollingWindows/JoinCodePopupViewController.h"
#include "ZKPollingWindows/ZRChatViewController.h"
#include "ZKPollingWindows/ZRJoinInfoViewController.h"
#include "ZKPollingWindows/ZRParticipantViewController.h"
#include "ZKPollingWindows/ZRResponsesViewController.h"
#include "ZKPollingWindows/ZRStartTeamsViewController.h"

namespace {

// These strings are lookup keys, so a changed spelling must be matched wherever a window is
// requested by name. They are constructed during static initialisation, so registration must not
// be called from another source file's static initialiser.
const QString kJoinInfoStoryboard = QStringLiteral("JoinInfoWindow");
const QString kJoinInfoWindow = QStringLiteral("JoinInfoWindowController");
const QString kJoinCodePopupWindow = QStringLiteral("JoinCodePopupWindow");
const QString kResponsesStoryboard = QStringLiteral("ResponsesWindow");
const QString kResponsesWindow = QStringLiteral("ResponsesWindowController");
const QString kParticipantStoryboard = QStringLiteral("ParticipantWindow");
const QString kParticipantWindow = QStringLiteral("ParticipantWindowController");
const QString kStartTeamsScene = QStringLiteral("ZRStartTeamsViewController");
const QString kChatStoryboard = QStringLiteral("ChatWindow");
const QString kChatWindow = QStringLiteral("ChatWindowController");

// Content is created without arguments, so its constructor needs a default for each parameter. The
// caller owns the returned window controller.
template <class Content>
std::unique_ptr<QObject> windowShowing()
{
    auto controller = std::make_unique<WindowController>();
    controller->setContentViewController(new Content);
    return controller;
}

} // namespace

void registerPollingWindowsStoryboards()
{
    Storyboard::registerController(kJoinInfoStoryboard, kJoinInfoWindow, windowShowing<ZRJoinInfoViewController>);
    Storyboard::registerController(kJoinInfoStoryboard, kJoinCodePopupWindow,
                                   windowShowing<JoinCodePopupViewController>);
    Storyboard::setInitialController(kJoinInfoStoryboard, kJoinInfoWindow);
    Storyboard::registerController(kResponsesStoryboard, kResponsesWindow, windowShowing<ZRResponsesViewController>);
    Storyboard::setInitialController(kResponsesStoryboard, kResponsesWindow);
    Storyboard::registerController(kParticipantStoryboard, kParticipantWindow,
                                   windowShowing<ZRParticipantViewController>);
    // The sheet's view controller is returned bare, so callers must not expect a WindowController
    // from this name.
    Storyboard::registerController(kParticipantStoryboard, kStartTeamsScene,
                                   [] { return std::make_unique<ZRStartTeamsViewController>(); });
    Storyboard::setInitialController(kParticipantStoryboard, kParticipantWindow);
    Storyboard::registerController(kChatStoryboard, kChatWindow, windowShowing<ZRChatViewController>);
    Storyboard::setInitialController(kChatStoryboard, kChatWindow);
}
