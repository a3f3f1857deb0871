/*
 * Supplies fixed fallback colours and picks colours by position or contrast.
 */
#include "ZKCharts/ZRChartColors.h"

QList<QColor> ZRChartColors::defaultPalette()
{
    return {QColor(68, 114, 196), QColor(237, 125, 49), QColor(165, 165, 165), QColor(255, 192, 0),
            QColor(91, 155, 213), QColor(112, 173, 71), QColor(38, 68, 120),   QColor(158, 72, 14),
            QColor(99, 99, 99),   QColor(153, 115, 0)};
}

QColor ZRChartColors::correctColor()
{
    return {46, 160, 67};
}

QColor ZRChartColors::incorrectColor()
{
    return {214, 48, 49};
}

QColor ZRChartColors::neutralColor()
{
    return {166, 166, 166};
}

QColor ZRChartColors::textColorOn(const QColor& background)
{
    // Weights the channels by perceived brightness: (255, 192, 0) gives about 0.74 and black text,
    // (68, 114, 196) about 0.43 and white.
    const double luminance = 0.299 * background.redF() + 0.587 * background.greenF() + 0.114 * background.blueF();
    return luminance > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ZRChartColors::cycled(const QList<QColor>& colors, qsizetype index)
{
    const QList<QColor> palette = colors.isEmpty() ? defaultPalette() : colors;
    // Index 12 in ten colours gives the third one; index must not be negative.
    return palette.at(index % palette.size());
}
