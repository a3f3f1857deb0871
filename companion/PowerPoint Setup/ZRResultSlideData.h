#pragma once

#include "ZKCharts/ZRResultsChartTypeTag.h"
#include "ZKDataObjects/ZRResultsChartType.h"

#include <QString>

// One result slide: the question slide whose results it shows and its chart.
struct ZRResultSlideData {
    QString guid;
    ZRResultsChartTypeTag chartTypeTag = ZRResultsChartTypeTag::vertical;
    ZRResultsChartType chartType = ZRResultsChartType::vertical;

    friend bool operator==(const ZRResultSlideData&, const ZRResultSlideData&) = default;
};
