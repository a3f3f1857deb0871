#pragma once

#include "Task Pane/ZRTaskPaneWindowController.h"

class NotificationCenter;

// Registers the storyboard "Main": the task pane's window "taskPaneWindow", on the given
// services and centre, and the toolbar's window "mainWindow".
void registerMainStoryboard(const ZRTaskPaneWindowController::Services& taskPane, NotificationCenter& center);
