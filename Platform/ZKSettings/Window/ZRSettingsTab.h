#pragma once

#include <QString>

// The pages of the settings window, by the number callers pass as the selected tab.
enum class ZRSettingsTab { general = 0, polling = 1, about = 2, connection = 3, freestand = 4 };

// The page's title on its tab.
QString titleForSettingsTab(ZRSettingsTab tab);
