#pragma once

#include <QString>
#include <QVariant>

class ZRSettingsController;

// One named group of settings inside the controller; typed accessors build on these two.
class ZRSettingsGroup
{
public:
    ZRSettingsGroup(ZRSettingsController& controller, QString groupName);

protected:
    ZRSettingsController& controller() const { return m_controller; }
    QVariant value(const QString& key, const QVariant& defaultValue) const;
    void setValue(const QString& key, const QVariant& value);

private:
    ZRSettingsController& m_controller;
    QString m_groupName;
};
