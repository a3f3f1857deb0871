#pragma once

#include <QColor>
#include <QList>

// Colours the pictures use when the caller gives none of its own.
class ZRChartColors
{
public:
    // Ten distinct colours for bars, slices and words.
    static QList<QColor> defaultPalette();
    static QColor correctColor();
    static QColor incorrectColor();
    // Bars of answers that are not correct when only correct answers are coloured.
    static QColor neutralColor();
    // Black or white, whichever reads better on background.
    static QColor textColorOn(const QColor& background);
    // colors[index] cycling, or the default palette's when colors is empty.
    static QColor cycled(const QList<QColor>& colors, qsizetype index);
};
