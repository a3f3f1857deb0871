#pragma once

#include "PowerPoint Setup/ZRMessageFields.h"
#include "ZKDataObjects/ZRHorizontalChartData.h"

#include <QString>

#include <optional>

// New geometry of a slide's horizontal chart.
struct ZRSlideHorizontalChartData {
    QString guid;
    std::optional<ZRHorizontalChartData> horizontalChartData;

    // Fields: identifier, chart data (none when the field is empty).
    static ZRSlideHorizontalChartData fromFields(const ZRMessageFields& fields);

    friend bool operator==(const ZRSlideHorizontalChartData&, const ZRSlideHorizontalChartData&) = default;
};
