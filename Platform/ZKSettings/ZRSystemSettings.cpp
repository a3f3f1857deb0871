#include "ZRSystemSettings.h"

ZRSystemSettings::ZRSystemSettings(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("system"))
{
}

QString ZRSystemSettings::powerPointApplicationPath() const
{
    return value(QStringLiteral("powerPointApplicationPath"), QString()).toString();
}

void ZRSystemSettings::setPowerPointApplicationPath(const QString& path)
{
    setValue(QStringLiteral("powerPointApplicationPath"), path);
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

QString ZRSystemSettings::scriptRunnerPath() const
{
    const QString path = value(QStringLiteral("scriptRunnerPath"), QString()).toString();
    return path.isEmpty() ? kDefaultScriptRunnerPath : path;
}

void ZRSystemSettings::setScriptRunnerPath(const QString& path)
{
    setValue(QStringLiteral("scriptRunnerPath"), path);
}

QString ZRSystemSettings::webAddInIdentifier() const
{
    return value(QStringLiteral("webAddInIdentifier"), kDefaultWebAddInIdentifier).toString();
}

void ZRSystemSettings::setWebAddInIdentifier(const QString& identifier)
{
    setValue(QStringLiteral("webAddInIdentifier"), identifier);
}
