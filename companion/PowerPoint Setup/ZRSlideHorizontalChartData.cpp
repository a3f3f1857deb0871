/*
 * Reads an identifier and an optional chart geometry from a message, leaving the geometry unset
 * when its field is empty.
 */
#include "PowerPoint Setup/ZRSlideHorizontalChartData.h"

ZRSlideHorizontalChartData ZRSlideHorizontalChartData::fromFields(const ZRMessageFields& fields)
{
    ZRSlideHorizontalChartData data;
    data.guid = fields.hyphenated(0);
    const QString chartDataField = fields.text(1);
    if (!chartDataField.isEmpty())
        data.horizontalChartData = ZRHorizontalChartData(chartDataField);
    return data;
}
