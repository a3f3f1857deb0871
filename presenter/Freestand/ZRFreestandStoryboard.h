#pragma once

#include "Freestand/ZRFreestandViewController.h"

// Registers the storyboard "Freestand" (the dashboard's kFreestandStoryboardName): its initial controller is the window
// controller of a floating window that shows the strip, made on the given services and placed on the screen; none once
// the services' session is gone.
void registerFreestandStoryboard(const ZRFreestandViewController::Services& services);
