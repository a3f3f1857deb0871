#pragma once

#include "Foundation/NotificationName.h"

class ZRSoftwareSettings;

// Posted by the settings window with a ZRSoftwareSettings as object: apply the slide and chart
// settings, or the countdown settings, to every question of the presentation.
inline const NotificationName<ZRSoftwareSettings> kNotificationApplyAllPowerPointSlideAndChartSettings{
    QStringLiteral("ZRNotificationApplyAllPowerPointSlideAndChartSettings")};
inline const NotificationName<ZRSoftwareSettings> kNotificationApplyAllPowerPointCountdownSettings{
    QStringLiteral("ZRNotificationApplyAllPowerPointCountdownSettings")};
