#pragma once

#include "ZRChartValueFormat.h"
#include "ZRSettingsGroup.h"

// The user's preferences of the product.
class ZRSoftwareSettings : public ZRSettingsGroup
{
public:
    explicit ZRSoftwareSettings(ZRSettingsController& controller);

    ZRChartValueFormat chartValueFormat() const;
    void setChartValueFormat(ZRChartValueFormat format);

    bool useBulletsOnChart() const;
    void setUseBulletsOnChart(bool use);

    bool usePowerPointSockets() const;
    void setUsePowerPointSockets(bool use);
};
