#include "ZRSystemSettings.h"

ZRSystemSettings::ZRSystemSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("system"))
{
}

int ZRSystemSettings::powerPointSocketPort() const
{
    bool ok = false;
    const int port = value(QStringLiteral("powerPointSocketPort"), kDefaultPowerPointSocketPort).toInt(&ok);
    return ok ? port : kDefaultPowerPointSocketPort;
}

void ZRSystemSettings::setPowerPointSocketPort(int port)
{
    setValue(QStringLiteral("powerPointSocketPort"), port);
}
