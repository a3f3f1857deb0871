#pragma once

#include "ZRDashboardViewController.h"

// Registers the presenter's storyboard "Main": its initial controller "mainWindow", the main
// window with the dashboard (on the given services) as content.
void registerMainStoryboard(const ZRDashboardViewController::Services& dashboard);
