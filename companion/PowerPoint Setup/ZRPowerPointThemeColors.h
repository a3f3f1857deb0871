#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"

#include <QColor>
#include <QList>
#include <QString>

// PowerPoint's theme colours.
struct ZRPowerPointThemeColors {
    QString action;
    QList<QColor> chartColors;
    QColor labelColor = Qt::black;

    // Field 0 is the action, the last field the label colour, the fields between the chart
    // colours. A colour is an integer with red in its lowest byte, then green, then blue; a
    // field that is no integer adds no chart colour, and a label colour that is no integer is
    // black.
    static ZRPowerPointThemeColors fromFields(const ZRMessageFields& fields);
    static QColor colorFromInteger(long long value);

    friend bool operator==(const ZRPowerPointThemeColors&, const ZRPowerPointThemeColors&) = default;
};
