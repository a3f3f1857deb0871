#pragma once

#include "AppleScript/ZRScriptRunnerProtocol.h"

class ZRLoggerProtocol;
class ZRSystemSettings;

// Starts the system settings' script runner program with the arguments "-e" and the script,
// never through a shell, and waits for it to exit, at most for the settings' time-out: then the
// runner and what it started are killed, with an error log, and the run has failed. Standard
// input and error are inherited; standard output is collected until the runner exits, even when
// a process it left behind keeps the pipe open.
class ZRScriptRunner final : public ZRScriptRunnerProtocol
{
public:
    explicit ZRScriptRunner(ZRSystemSettings& settings, ZRLoggerProtocol& logger);

    static ZRScriptRunner& sharedRunner();

    ZRScriptRunResult runScript(const QString& script) override;

private:
    ZRSystemSettings& m_settings;
    ZRLoggerProtocol& m_logger;
};
