/*
 * Registers one factory for the feedback window and one for the bare form, and makes the window
 * the storyboard's initial controller. Each run of a factory builds a new form, so no text or
 * submitted state carries over from an earlier one.
 */
#include "ZKFeedback/ZRFeedbackStoryboard.h"

#include "AppKit/Storyboard.h"
#include "AppKit/WindowController.h"
#include "ZKDataObjects/ZRProductConstants.h"
#include "ZKFeedback/ZRFeedbackViewController.h"

namespace {

const QString kStoryboard = QStringLiteral("Feedback");
const QString kWindowController = QStringLiteral("FeedbackWindowController");
const QString kViewController = QStringLiteral("ZRFeedbackViewController");

} // namespace

void registerFeedbackStoryboard()
{
    Storyboard::registerController(kStoryboard, kWindowController, [] {
        auto controller = std::make_unique<WindowController>();
        // Only the window variant gets a title here; the form sets none itself.
        controller->window()->setWindowTitle(kAppName.toString());
        controller->setContentViewController(new ZRFeedbackViewController);
        return controller;
    });
    Storyboard::registerController(kStoryboard, kViewController,
                                   [] { return std::make_unique<ZRFeedbackViewController>(); });
    Storyboard::setInitialController(kStoryboard, kWindowController);
}
