/*
 * Reads and writes string values through the settings group it derives from, and passes observer
 * registrations on to the settings controller that group belongs to.
 */
#include "ZKSettings/ZRUserDefaults.h"

#include "ZKSettings/ZRSettingsController.h"

#include <QVariant>

ZRUserDefaults::ZRUserDefaults(ZRSettingsController& controller)
    : ZRSettingsGroup(controller, QStringLiteral("userDefaults"))
{
}

std::optional<QString> ZRUserDefaults::string(const QString& forKey) const
{
    const QVariant stored = value(forKey, QVariant());
    // The exact type is tested because toString() would also turn a number or a bool into text. A
    // missing key gives an invalid QVariant and ends here too.
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

void ZRUserDefaults::set(const QString& value, const QString& forKey)
{
    setValue(forKey, value);
}

ObserverToken ZRUserDefaults::addObserver(const QString& forKeyPath,
                                          std::function<void(const QString& keyPath)> callback)
{
    return controller().addKeyObserver(forKeyPath, std::move(callback));
}
