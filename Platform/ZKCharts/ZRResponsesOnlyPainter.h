#pragma once

#include "ZKCharts/ZRChartModel.h"

#include <QList>
#include <QRectF>

class QPainter;

// Results without a chart: one row per entry with its colour, label and value, the rows
// centred in the area.
class ZRResponsesOnlyPainter
{
public:
    // Returns the row rectangles in entry order.
    static QList<QRectF> paint(QPainter& painter, const ZRChartModel& model, const QRectF& area);
};
