#pragma once

#include "ZKDataObjects/ZRChartColorType.h"
#include "ZKDataObjects/ZRGradientColor.h"

#include <QColor>
#include <QList>
#include <QString>

// How a question's chart is coloured. A value type, safe to copy to a drawing thread.
//
// Defined-colours text (the add-in's RGB colours of a slide, and what definedColorsText() writes):
// colours separated by ";", each three decimal components 0 to 255 separated by ",", for example
// "255,0,0;0,128,255". Blanks around the numbers are allowed; an entry that is not three such numbers
// is skipped.
class ZRChartSettings
{
public:
    ZRChartColorType chartColorType() const { return m_chartColorType; }
    void setChartColorType(ZRChartColorType type) { m_chartColorType = type; }

    const QList<QColor>& definedColors() const { return m_definedColors; }
    void setDefinedColors(QList<QColor> colors) { m_definedColors = std::move(colors); }
    // Takes the colours of a defined-colours text; false, with the colours unchanged, when the text holds
    // no colour at all.
    bool setDefinedColors(const QString& fromRGBString);
    QString definedColorsText() const;

    const QList<ZRGradientColor>& definedGradientColors() const { return m_definedGradientColors; }
    void setDefinedGradientColors(QList<ZRGradientColor> colors) { m_definedGradientColors = std::move(colors); }
    const QList<QColor>& definedWordCloudColors() const { return m_definedWordCloudColors; }
    void setDefinedWordCloudColors(QList<QColor> colors) { m_definedWordCloudColors = std::move(colors); }
    QColor definedLabelColor() const { return m_definedLabelColor; }
    void setDefinedLabelColor(const QColor& color) { m_definedLabelColor = color; }
    // Draw with the defined colours whatever the colour type says.
    bool forceDefinedColors() const { return m_forceDefinedColors; }
    void setForceDefinedColors(bool force) { m_forceDefinedColors = force; }

    static QList<QColor> colorsFromRGBString(const QString& text);
    static QString rgbStringFromColors(const QList<QColor>& colors);

    friend bool operator==(const ZRChartSettings&, const ZRChartSettings&) = default;

private:
    ZRChartColorType m_chartColorType = ZRChartColorType::scheme;
    QList<QColor> m_definedColors;
    QList<ZRGradientColor> m_definedGradientColors;
    QList<QColor> m_definedWordCloudColors;
    QColor m_definedLabelColor = QColor(0, 0, 0);
    bool m_forceDefinedColors = false;
};
