#pragma once

#include <QString>

inline const QString kMobileResponsesStoryboardName = QStringLiteral("MobileResponses");

// Registers the storyboard "MobileResponses": its initial controller is a window controller
// showing a ZRMobileResponsesContainerViewController (on the shared session client and the
// default centre) in a dialog that is not modal.
void registerMobileResponsesStoryboard();
