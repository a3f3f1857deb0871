/*
 * Each direction tests only for count; the text match is case-sensitive, so "count" gives percent.
 */
#include "ZRChartValueFormat.h"

QString textForChartValueFormat(ZRChartValueFormat format)
{
    return format == ZRChartValueFormat::count ? QStringLiteral("COUNT") : QStringLiteral("PERCENT");
}

ZRChartValueFormat chartValueFormatFromText(const QString& text)
{
    return text == u"COUNT" ? ZRChartValueFormat::count : ZRChartValueFormat::percent;
}
