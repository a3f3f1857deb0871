/*
 * Maps a settings tab to its translated title, looked up on each call.
 */
#include "ZKSettings/Window/ZRSettingsTab.h"

#include <QCoreApplication>

QString titleForSettingsTab(ZRSettingsTab tab)
{
    switch (tab) {
    case ZRSettingsTab::general:
        return QCoreApplication::translate("ZRSettingsTab", "General", "settings tab");
    case ZRSettingsTab::polling:
        return QCoreApplication::translate("ZRSettingsTab", "Polling", "settings tab");
    case ZRSettingsTab::about:
        return QCoreApplication::translate("ZRSettingsTab", "About", "settings tab");
    case ZRSettingsTab::connection:
        return QCoreApplication::translate("ZRSettingsTab", "Connection", "settings tab");
    case ZRSettingsTab::freestand:
        return QCoreApplication::translate("ZRSettingsTab", "Freestand", "settings tab");
    }
    // Reached only by a number cast to ZRSettingsTab that names no page, such as 7. Without a
    // default case the compiler can warn when a new tab lacks a title.
    return {};
}
