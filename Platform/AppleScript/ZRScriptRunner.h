#pragma once

#include "ZRScriptRunnerProtocol.h"

class ZRLoggerProtocol;
class ZRSystemSettings;

// Starts the system settings' script runner program with the arguments "-e" and the script,
// never through a shell, and waits for it. Standard input and error are inherited; standard
// output is collected.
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
