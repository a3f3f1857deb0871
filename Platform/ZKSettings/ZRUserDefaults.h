#pragma once

#include "ZRSettingsGroup.h"

#include <QString>

#include <optional>

// The program's own user defaults: plain values by key, kept with its settings.
class ZRUserDefaults : public ZRSettingsGroup
{
public:
    explicit ZRUserDefaults(ZRSettingsController& controller);

    // None when the key holds no string.
    std::optional<QString> string(const QString& forKey) const;
    void set(const QString& value, const QString& forKey);
};
