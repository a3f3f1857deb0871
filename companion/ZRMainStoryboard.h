#pragma once

// Registers the storyboard "Main": the task pane's window "taskPaneWindow" and the toolbar's
// window "mainWindow".
void registerMainStoryboard();
