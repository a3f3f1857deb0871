#pragma once

#include "PowerPoint Setup/ZRPowerPointMacro.h"

#include <QList>
#include <QStringList>

// The macro runs among recorded scripts, read back into name and parameters; plain scripts
// are skipped.
QList<ZRPowerPointMacro> recordedMacros(const QStringList& scripts);
