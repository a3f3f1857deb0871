#pragma once

#include "Dashboard/ZRDashboardViewController.h"
#include "Marketing/ZRMarketingViewController.h"

// Registers the presenter's storyboard "Main": its initial controller "mainWindow", the main
// window with the dashboard (on the given services) as content and the marketing page below
// its buttons, and "showPowerPointDisabledMessage", the PowerPoint-disabled window.
void registerMainStoryboard(const ZRDashboardViewController::Services& dashboard,
                            const ZRMarketingViewController::Services& marketing);
