#pragma once

#include <QString>
#include <QStringList>

// One run of a named macro of the add-in with its string parameters.
struct ZRPowerPointMacro {
    QString name;
    QStringList parameters;

    bool operator==(const ZRPowerPointMacro&) const = default;
};
