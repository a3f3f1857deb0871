/*
 * Parses recorded script text back into macro calls. For each script it searches for the line that
 * runs a macro, reads the quoted name and then the quoted parameters, moving one shared position
 * forward through the text. Scripts without a readable macro name are left out, and the order of
 * the rest is kept.
 */
#include "RecordedMacros.h"

#include <optional>

namespace {

// Reads the string literal starting at position, unescaping backslash pairs; moves position
// past the closing quote.
std::optional<QString> readLiteral(const QString& text, qsizetype& position)
{
    if (position >= text.size() || text.at(position) != u'"')
        return std::nullopt;
    QString value;
    for (++position; position < text.size(); ++position) {
        const QChar character = text.at(position);
        if (character == u'"') {
            ++position;
            return value;
        }
        // The character after a backslash is taken as it stands: \" adds a quote without ending
        // the literal, and \n adds the letter n, not a line break.
        if (character == u'\\' && position + 1 < text.size())
            ++position;
        value += text.at(position);
    }
    // The text ended before a closing quote, so the partial value is dropped.
    return std::nullopt;
}

std::optional<ZRPowerPointMacro> readMacro(const QString& script)
{
    static const QString kRunLine = QStringLiteral("\n run VB macro macro name ");
    static const QString kListStart = QStringLiteral("  list of parameters {");
    qsizetype position = script.indexOf(kRunLine);
    if (position < 0)
        return std::nullopt;
    position += kRunLine.size();
    const std::optional<QString> name = readLiteral(script, position);
    if (!name)
        return std::nullopt;
    ZRPowerPointMacro macro{*name, {}};
    // A macro run without a parameter list is still a valid call, with no parameters.
    if (script.mid(position, kListStart.size()) != kListStart)
        return macro;
    position += kListStart.size();
    // For {"a","b"} this reads a, steps over the comma, reads b and stops at the brace. An empty
    // list ends at once, since a brace starts no literal.
    while (const std::optional<QString> parameter = readLiteral(script, position)) {
        macro.parameters << *parameter;
        if (position >= script.size() || script.at(position) != u',')
            break;
        ++position;
    }
    return macro;
}

} // namespace

QList<ZRPowerPointMacro> recordedMacros(const QStringList& scripts)
{
    QList<ZRPowerPointMacro> macros;
    for (const QString& script : scripts) {
        if (const std::optional<ZRPowerPointMacro> macro = readMacro(script))
            macros << *macro;
    }
    return macros;
}
