#pragma once

#include "ZRChartValueFormatType.h"
#include "ZRSettingsGroup.h"

#include <QString>

#include <optional>

// The user's preferences of the product.
class ZRSoftwareSettings : public ZRSettingsGroup
{
public:
    explicit ZRSoftwareSettings(ZRSettingsController& controller);

    // Passed with the user to usage reports.
    bool analyticsUserFlag() const;
    void setAnalyticsUserFlag(bool flag);

    ZRChartValueFormatType chartValueFormat() const;
    void setChartValueFormat(ZRChartValueFormatType format);

    bool checkForUpdatesOnSignIn() const;
    void setCheckForUpdatesOnSignIn(bool check);

    bool clickerSupportEnabled() const;
    void setClickerSupportEnabled(bool enabled);

    // The version an update check compares against; none checks against the running one.
    std::optional<QString> storedUpdateVersion() const;
    void setStoredUpdateVersion(const std::optional<QString>& version);

    bool useBulletsOnChart() const;
    void setUseBulletsOnChart(bool use);

    bool usePowerPointSockets() const;
    void setUsePowerPointSockets(bool use);
};
