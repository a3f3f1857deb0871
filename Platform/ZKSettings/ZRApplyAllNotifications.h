#pragma once

#include <QString>

// Posted by the settings window with a ZRSoftwareSettings as object: apply the slide and chart
// settings, or the countdown settings, to every question of the presentation.
inline const QString kNotificationApplyAllPowerPointSlideAndChartSettings =
    QStringLiteral("ZRNotificationApplyAllPowerPointSlideAndChartSettings");
inline const QString kNotificationApplyAllPowerPointCountdownSettings =
    QStringLiteral("ZRNotificationApplyAllPowerPointCountdownSettings");
