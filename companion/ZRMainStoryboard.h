#pragma once

#include "Task Pane/ZRTaskPaneWindowController.h"

#include <functional>
#include <memory>

class NotificationCenter;
class ZRToolbarViewController;

// Registers the storyboard "Main": the task pane's window "taskPaneWindow", on the given
// services and centre, and the toolbar's window "mainWindow", whose content makeToolbar makes
// (an empty window without it, or when it makes none).
void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane, NotificationCenter& center,
                            const std::function<std::unique_ptr<ZRToolbarViewController>()>& makeToolbar = {});
