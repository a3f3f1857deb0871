#include "ZRSoftwareSettings.h"

ZRSoftwareSettings::ZRSoftwareSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("software"))
{
}

ZRChartValueFormatType ZRSoftwareSettings::chartValueFormat() const
{
    return chartValueFormatTypeFromText(value(QStringLiteral("chartValueFormat"), QStringLiteral("PERCENT")).toString());
}

void ZRSoftwareSettings::setChartValueFormat(ZRChartValueFormatType format)
{
    setValue(QStringLiteral("chartValueFormat"), textForChartValueFormatType(format));
}

bool ZRSoftwareSettings::useBulletsOnChart() const
{
    return value(QStringLiteral("useBulletsOnChart"), false).toBool();
}

void ZRSoftwareSettings::setUseBulletsOnChart(bool use)
{
    setValue(QStringLiteral("useBulletsOnChart"), use);
}

bool ZRSoftwareSettings::usePowerPointSockets() const
{
    return value(QStringLiteral("usePowerPointSockets"), true).toBool();
}

void ZRSoftwareSettings::setUsePowerPointSockets(bool use)
{
    setValue(QStringLiteral("usePowerPointSockets"), use);
}
