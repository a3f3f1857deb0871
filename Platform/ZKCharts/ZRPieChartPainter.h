#pragma once

#include "ZKCharts/ZRChartModel.h"

#include <QList>
#include <QRectF>

class QPainter;

// Pie and doughnut charts: one slice per entry in entry order, clockwise from twelve o'clock,
// with a legend of colour, label and value per entry. With no responses the circle is drawn
// empty and the legend reads zero.
class ZRPieChartPainter
{
public:
    enum class Legend { right, columnsBelow };

    // Returns the legend entry rectangles in entry order.
    static QList<QRectF> paint(QPainter& painter, const ZRChartModel& model, const QRectF& area, Legend legend,
                               bool doughnut);
};
