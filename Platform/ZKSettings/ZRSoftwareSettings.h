#pragma once

#include "ZRChartValueFormatType.h"
#include "ZRSettingsGroup.h"

// The user's preferences of the product.
class ZRSoftwareSettings : public ZRSettingsGroup
{
public:
    explicit ZRSoftwareSettings(ZRSettingsController& controller);

    ZRChartValueFormatType chartValueFormat() const;
    void setChartValueFormat(ZRChartValueFormatType format);

    bool useBulletsOnChart() const;
    void setUseBulletsOnChart(bool use);

    bool usePowerPointSockets() const;
    void setUsePowerPointSockets(bool use);
};
