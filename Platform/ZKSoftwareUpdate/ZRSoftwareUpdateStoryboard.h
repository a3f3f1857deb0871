#pragma once

#include <QString>

inline const QString kSoftwareUpdateStoryboardName = QStringLiteral("SoftwareUpdate");

// Registers the storyboard "SoftwareUpdate": its initial controller is a modal window
// controller showing a ZRUpdateViewController that checks under updateRootPath.
void registerSoftwareUpdateStoryboard(const QString& updateRootPath);
