#pragma once

#include <QStringView>

// The product name in window titles, menus and alerts.
inline constexpr QStringView kAppName = u"Corvina";
// The settings group that both programs open.
inline constexpr QStringView kSettingsGroupName = u"Corvina";
// The product's support contacts.
inline constexpr QStringView kBrenmoorSupportPhoneNumber = u"1-888-555-0142";
inline constexpr QStringView kBrenmoorSupportEmail = u"support@halcyra.example";
