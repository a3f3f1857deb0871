#pragma once

#include "ZRSettingsGroup.h"

// Settings of the installation rather than of the user's taste.
class ZRSystemSettings : public ZRSettingsGroup
{
public:
    static constexpr int kDefaultPowerPointSocketPort = 52820;

    explicit ZRSystemSettings(ZRSettingsController& controller);

    // The add-in's TCP port; any integer is kept as given, the server checks its range.
    int powerPointSocketPort() const;
    void setPowerPointSocketPort(int port);
};
