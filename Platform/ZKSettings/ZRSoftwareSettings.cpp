#include "ZRSoftwareSettings.h"

ZRSoftwareSettings::ZRSoftwareSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("software"))
{
}

ZRChartValueFormat ZRSoftwareSettings::chartValueFormat() const
{
    return chartValueFormatFromText(value(QStringLiteral("chartValueFormat"), QStringLiteral("PERCENT")).toString());
}

void ZRSoftwareSettings::setChartValueFormat(ZRChartValueFormat format)
{
    setValue(QStringLiteral("chartValueFormat"), textForChartValueFormat(format));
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
