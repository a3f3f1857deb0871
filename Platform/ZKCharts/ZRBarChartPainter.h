#pragma once

#include "ZKCharts/ZRChartModel.h"

#include <QList>
#include <QRectF>

class QPainter;

// Bar charts: one bar per entry in entry order, lengths proportional to the counts over the
// model's scale maximum, the value at the end of each bar and the label beside it. Without
// entries only the axis is drawn.
class ZRBarChartPainter
{
public:
    // Bars grow upwards from a baseline, labels below; returns the bar rectangles.
    static QList<QRectF> paintVertical(QPainter& painter, const ZRChartModel& model, const QRectF& area);
    // Bars grow rightwards, labels on the left; returns the bar rectangles.
    static QList<QRectF> paintHorizontal(QPainter& painter, const ZRChartModel& model, const QRectF& area);
};
