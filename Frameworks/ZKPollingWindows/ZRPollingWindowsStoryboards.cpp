#include "ZRPollingWindowsStoryboards.h"

#include "JoinCodePopupViewController.h"
#include "Storyboard.h"
#include "WindowController.h"
#include "ZRJoinInfoViewController.h"
#include "ZRResponsesViewController.h"

namespace {

const QString kJoinInfoStoryboard = QStringLiteral("JoinInfoWindow");
const QString kJoinInfoWindow = QStringLiteral("JoinInfoWindowController");
const QString kJoinCodePopupWindow = QStringLiteral("JoinCodePopupWindow");
const QString kResponsesStoryboard = QStringLiteral("ResponsesWindow");
const QString kResponsesWindow = QStringLiteral("ResponsesWindowController");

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
    Storyboard::registerController(kJoinInfoStoryboard, kJoinCodePopupWindow, windowShowing<JoinCodePopupViewController>);
    Storyboard::setInitialController(kJoinInfoStoryboard, kJoinInfoWindow);
    Storyboard::registerController(kResponsesStoryboard, kResponsesWindow, windowShowing<ZRResponsesViewController>);
    Storyboard::setInitialController(kResponsesStoryboard, kResponsesWindow);
}
