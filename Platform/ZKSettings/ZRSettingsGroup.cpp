/*
 * Passes each read and write to the controller together with the group name given at construction.
 * The controller is held by reference, so it must outlive the group.
 */
#include "ZKSettings/ZRSettingsGroup.h"

#include "ZKSettings/ZRSettingsController.h"

#include <utility>

ZRSettingsGroup::ZRSettingsGroup(ZRSettingsController& controller, QString groupName)
    : m_controller(controller)
    , m_groupName(std::move(groupName))
{
}

QVariant ZRSettingsGroup::value(const QString& key, const QVariant& defaultValue) const
{
    return m_controller.value(m_groupName, key, defaultValue);
}

void ZRSettingsGroup::setValue(const QString& key, const QVariant& value)
{
    m_controller.setValue(m_groupName, key, value);
}
