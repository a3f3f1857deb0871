#pragma once

#include "ZKCharts/ZRChartModel.h"

#include <QColor>
#include <QList>

class ZRQuestion;
class ZRResults;

// Builds the chart model of a question's results: one entry per result row in row order, the
// row's name as label (a multiple-choice answer's bullet when bullets are asked for), colours
// by the question's colour type:
//   SCHEME            the theme's scheme colours in turn (a default palette without them)
//   CORRECTINCORRECT  correct rows green, the others red
//   DEFINED           the question's defined colours in turn, labels in its defined label colour
//   CORRECTONLY       correct rows green, the others grey
// A question whose chart settings force the defined colours is drawn as DEFINED. The two
// correct-answer types colour a question that has no correct answer as SCHEME, since every
// bar would read as wrong.
class ZRResultsChartModel
{
public:
    struct Theme {
        QList<QColor> schemeColors;
        QColor labelColor = Qt::black;
    };

    static ZRChartModel make(const ZRResults& results, const ZRQuestion& question, const Theme& theme, bool bullets,
                             bool valuesAsCount, double maxValue);
};
