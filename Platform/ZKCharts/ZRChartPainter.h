#pragma once

#include "ZKCharts/ZRChartLayout.h"
#include "ZKCharts/ZRChartModel.h"
#include "ZKCharts/ZRChartPicture.h"

#include <QSize>

// Draws a chart model into a new picture with a transparent background: the slide or view
// behind it shows through. topInset leaves that many pixels free above the chart. A size
// that is not positive gives a null picture.
class ZRChartPainter
{
public:
    static ZRChartPicture paintChart(const ZRChartModel& model, ZRChartLayout layout, qreal topInset, QSize size);
    // The results as rows of label and value, without a chart.
    static ZRChartPicture paintResponsesOnly(const ZRChartModel& model, QSize size);
};
