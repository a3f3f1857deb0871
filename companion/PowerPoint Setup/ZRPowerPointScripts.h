#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>

// The texts of every script sent to PowerPoint. Each addresses the application by name; the
// name, the add-in path and every macro parameter are written as escaped string literals.
class ZRPowerPointScripts
{
public:
    // The text between double quotes with every backslash doubled and every double quote
    // escaped, backslashes first.
    static QString escapedString(const QString& text);
    // escapedString between two double quotes.
    static QString quotedString(const QString& text);

    static QString macroScript(const QString& applicationName, const QString& macroName, const QStringList& parameters);
    // Registers and loads the add-in; the variant for a PowerPoint not yet running starts it.
    static QString registerAddInScript(const QString& applicationName, const QString& addInPath,
                                       bool powerPointRunning);
    static QString frontWindowScript(const QString& applicationName);
    static QString activateScript(const QString& applicationName);
    // The rectangle's x, y, width and height in that order.
    static QString windowBoundsScript(const QString& applicationName, const QRectF& bounds);
    static QString runSlideShowScript(const QString& applicationName, bool showPresenterView);
    static QString presentationBoundsScript(const QString& applicationName);

    // The shortest text of a double that reads back to it, with at least one digit after the
    // point ("12.0", "807.5"); independent of the locale.
    static QString decimalText(double value);
    // The four numbers the bounds script prints ("x, y, width, height"), fractions dropped;
    // the zero rectangle for anything else.
    static QRectF presentationBoundsFromOutput(const QByteArray& output);
};
