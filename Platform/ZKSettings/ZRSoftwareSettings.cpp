#include "ZRSoftwareSettings.h"

ZRSoftwareSettings::ZRSoftwareSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("software"))
{
}

bool ZRSoftwareSettings::analyticsUserFlag() const
{
    return value(QStringLiteral("analyticsUserFlag"), false).toBool();
}

void ZRSoftwareSettings::setAnalyticsUserFlag(bool flag)
{
    setValue(QStringLiteral("analyticsUserFlag"), flag);
}

ZRChartValueFormatType ZRSoftwareSettings::chartValueFormat() const
{
    return chartValueFormatTypeFromText(value(QStringLiteral("chartValueFormat"), QStringLiteral("PERCENT")).toString());
}

void ZRSoftwareSettings::setChartValueFormat(ZRChartValueFormatType format)
{
    setValue(QStringLiteral("chartValueFormat"), textForChartValueFormatType(format));
}

bool ZRSoftwareSettings::checkForUpdatesOnSignIn() const
{
    return value(QStringLiteral("checkForUpdatesOnSignIn"), true).toBool();
}

void ZRSoftwareSettings::setCheckForUpdatesOnSignIn(bool check)
{
    setValue(QStringLiteral("checkForUpdatesOnSignIn"), check);
}

bool ZRSoftwareSettings::clickerSupportEnabled() const
{
    return value(QStringLiteral("clickerSupportEnabled"), false).toBool();
}

void ZRSoftwareSettings::setClickerSupportEnabled(bool enabled)
{
    setValue(QStringLiteral("clickerSupportEnabled"), enabled);
}

std::optional<QString> ZRSoftwareSettings::storedUpdateVersion() const
{
    const QString version = value(QStringLiteral("storedUpdateVersion"), QString()).toString();
    if (version.isEmpty())
        return std::nullopt;
    return version;
}

void ZRSoftwareSettings::setStoredUpdateVersion(const std::optional<QString>& version)
{
    setValue(QStringLiteral("storedUpdateVersion"), version.value_or(QString()));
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
