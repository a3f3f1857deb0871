#pragma once

#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"

#include <functional>
#include <memory>

class ZRToolbarViewController;

// Registers the storyboard "Main": the task pane's window "taskPaneWindow" with its host, on
// the given services, and the toolbar's window "mainWindow", whose content makeToolbar makes
// (an empty window without it, or when it makes none).
void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane,
                            const ZRTaskPaneViewController::Services& taskPaneHost,
                            const std::function<std::unique_ptr<ZRToolbarViewController>()>& makeToolbar = {});
