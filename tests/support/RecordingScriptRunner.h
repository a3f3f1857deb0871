#pragma once

#include "AppleScript/ZRScriptRunnerProtocol.h"

#include <QStringList>

#include <mutex>

// A script runner for tests: records every script, from any thread, and answers each run with
// the result set last (a successful run with no output unless told otherwise).
class RecordingScriptRunner final : public ZRScriptRunnerProtocol
{
public:
    ZRScriptRunResult runScript(const QString& script) override;

    void setResult(const ZRScriptRunResult& result);
    QStringList scripts() const;
    // The macro name of every macro script run, in order; plain scripts are skipped.
    QStringList macroNames() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QStringList m_scripts;
    ZRScriptRunResult m_result{true, 0, {}};
};
