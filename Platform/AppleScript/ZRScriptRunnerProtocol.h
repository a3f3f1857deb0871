#pragma once

#include "AppleScript/ZRScriptRunResult.h"

#include <QString>

// Runs one script to its end on the calling thread. Implementations keep no lock: runs from
// different threads proceed at once.
class ZRScriptRunnerProtocol
{
public:
    virtual ~ZRScriptRunnerProtocol() = default;

    virtual ZRScriptRunResult runScript(const QString& script) = 0;
};
