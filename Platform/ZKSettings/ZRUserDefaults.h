#pragma once

#include "Foundation/ObserverToken.h"
#include "ZKSettings/ZRSettingsGroup.h"

#include <QString>

#include <functional>
#include <optional>

// The program's own user defaults: plain values by key, kept with its settings.
class ZRUserDefaults : public ZRSettingsGroup
{
public:
    explicit ZRUserDefaults(ZRSettingsController& controller);

    // None when the key holds no string.
    std::optional<QString> string(const QString& forKey) const;
    void set(const QString& value, const QString& forKey);

    // Key-value observation: callback runs with the key path after the setting it names took a
    // new value (kFreestandCountdownTimeKey, kUsePowerPointSocketsMacKey, or a key of this store).
    [[nodiscard]] ObserverToken addObserver(const QString& forKeyPath,
                                            std::function<void(const QString& keyPath)> callback);
};
