#pragma once

#include <QStringView>

// The product name in window titles, menus and alerts.
inline constexpr QStringView kAppName = u"Corvina";
// The settings group that both programs open.
inline constexpr QStringView kSettingsGroupName = u"Corvina";
