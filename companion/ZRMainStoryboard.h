#pragma once

#include "Task Pane/ZRTaskPaneViewController.h"
#include "Task Pane/ZRTaskPaneWindowController.h"

// Registers the storyboard "Main": the task pane's window "taskPaneWindow" with its host, on
// the given services, and the toolbar's window "mainWindow".
void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane,
                            const ZRTaskPaneViewController::Services& taskPaneHost);
