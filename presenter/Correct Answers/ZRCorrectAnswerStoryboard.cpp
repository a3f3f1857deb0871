/*
 * Fills the correct-answer storyboard with one factory per scene, so that a scene can be looked up
 * by its identifier and built without the caller naming its class.
 * registerCorrectAnswerStoryboard() makes no controller itself; it hands each class and identifier
 * to registerScene, which passes them on to Storyboard. It has to run before a scene of this
 * storyboard is asked for by name.
 */
#include "Correct Answers/ZRCorrectAnswerStoryboard.h"

#include "AppKit/Storyboard.h"
#include "Correct Answers/ZRCorrectAnswerContainerViewController.h"
#include "Correct Answers/ZRCorrectAnswerControlContainerViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRHotspotCorrectAnswerViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRKeywordCorrectAnswerViewController.h"
#include "Correct Answers/ZRMultipleChoiceCorrectAnswerViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerControlsViewController.h"
#include "Correct Answers/ZRNumericResponseCorrectAnswerViewController.h"

namespace {

// The lambda captures nothing and builds the controller when it is called, not at registration.
// Controller must therefore be constructible without arguments, which a constructor with a
// defaulted parent satisfies.
template <class Controller>
void registerScene(const char* identifier)
{
    Storyboard::registerController(kCorrectAnswerStoryboardName, QString::fromLatin1(identifier),
                                   [] { return std::make_unique<Controller>(); });
}

} // namespace

void registerCorrectAnswerStoryboard()
{
    registerScene<ZRMultipleChoiceCorrectAnswerViewController>("multipleChoiceCorrectAnswerView");
    registerScene<ZRHotspotCorrectAnswerViewController>("hotspotCorrectAnswerView");
    registerScene<ZRCorrectAnswerControlContainerViewController>("showCorrectAnswerControls");
    registerScene<ZRCorrectAnswerContainerViewController>("correctAnswerView");
    registerScene<ZRNumericResponseCorrectAnswerViewController>("showNumericCorrectAnswerView");
    registerScene<ZRKeywordCorrectAnswerViewController>("showKeywordCorrectAnswerView");
    registerScene<ZRHotspotCorrectAnswerControlsViewController>("showHotspotCorrectAnswerControls");
    registerScene<ZRNumericResponseCorrectAnswerControlsViewController>("showNumericResponseCorrectAnswerControls");
    registerScene<ZRKeywordCorrectAnswerControlsViewController>("showKeywordCorrectAnswerControls");
}
