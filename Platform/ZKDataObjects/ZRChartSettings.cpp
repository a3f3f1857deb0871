/*
 * Parses and writes the defined-colours text. Reading drops malformed entries one by one, so
 * "255,0,0;1,2" still gives one colour.
 */
#include "ZKDataObjects/ZRChartSettings.h"

#include <QStringList>

namespace {

// The component is written even on failure, for example 300 or the 0 of unreadable text, so use it
// only when this returns true.
bool readComponent(const QString& text, int& component)
{
    bool ok = false;
    component = text.trimmed().toInt(&ok);
    return ok && component >= 0 && component <= 255;
}

} // namespace

bool ZRChartSettings::setDefinedColors(const QString& fromRGBString)
{
    // Parsed into a local list first, so a text without colours leaves m_definedColors untouched.
    QList<QColor> colors = colorsFromRGBString(fromRGBString);
    if (colors.isEmpty())
        return false;
    m_definedColors = std::move(colors);
    return true;
}

QString ZRChartSettings::definedColorsText() const
{
    return rgbStringFromColors(m_definedColors);
}

QList<QColor> ZRChartSettings::colorsFromRGBString(const QString& text)
{
    QList<QColor> colors;
    for (const QString& entry : text.split(u';', Qt::SkipEmptyParts)) {
        // Empty parts are kept here, so "1,,2,3" has four parts and is rejected.
        const QStringList parts = entry.split(u',');
        int red = 0;
        int green = 0;
        int blue = 0;
        if (parts.size() == 3 && readComponent(parts[0], red) && readComponent(parts[1], green)
            && readComponent(parts[2], blue))
            colors.append(QColor(red, green, blue));
    }
    return colors;
}

// Alpha is not written, so a translucent colour reads back opaque.
QString ZRChartSettings::rgbStringFromColors(const QList<QColor>& colors)
{
    QStringList entries;
    for (const QColor& color : colors)
        entries.append(QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue()));
    return entries.join(u';');
}
