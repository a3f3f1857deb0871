#pragma once

#include <QString>

// Key paths that observers of the user-defaults store watch: the keys of the software settings
// they name.
inline const QString kFreestandCountdownTimeKey = QStringLiteral("freestandCountdownTime");
inline const QString kUsePowerPointSocketsMacKey = QStringLiteral("usePowerPointSockets");
