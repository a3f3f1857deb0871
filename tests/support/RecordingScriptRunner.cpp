/*
 * Stores each script it is given and returns a preset result without running anything; one mutex
 * guards both the list and the result.
 */
#include "support/RecordingScriptRunner.h"

#include <QRegularExpression>

#include <utility>

ZRScriptRunResult RecordingScriptRunner::runScript(const QString& script)
{
    std::lock_guard lock(m_mutex);
    m_scripts << script;
    return m_result;
}

void RecordingScriptRunner::setResult(const ZRScriptRunResult& result)
{
    std::lock_guard lock(m_mutex);
    m_result = result;
}

QStringList RecordingScriptRunner::scripts() const
{
    std::lock_guard lock(m_mutex);
    return m_scripts;
}

QStringList RecordingScriptRunner::macroNames() const
{
    // The phrase must start a new line after one space, and the name runs to the next quote: macro
    // name "Foo" gives Foo. Only the first match in a script counts.
    static const QRegularExpression kMacroName(QStringLiteral("\n run VB macro macro name \"([^\"]*)\""));
    std::lock_guard lock(m_mutex);
    QStringList names;
    // The const view keeps the loop from detaching the shared list.
    for (const QString& script : std::as_const(m_scripts)) {
        const QRegularExpressionMatch match = kMacroName.match(script);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

void RecordingScriptRunner::clear()
{
    std::lock_guard lock(m_mutex);
    // The result set for later runs is kept.
    m_scripts.clear();
}
