#include "ZRChartValueFormatType.h"

QString textForChartValueFormatType(ZRChartValueFormatType format)
{
    return format == ZRChartValueFormatType::count ? QStringLiteral("COUNT") : QStringLiteral("PERCENT");
}

ZRChartValueFormatType chartValueFormatTypeFromText(const QString& text)
{
    return text == u"COUNT" ? ZRChartValueFormatType::count : ZRChartValueFormatType::percent;
}
