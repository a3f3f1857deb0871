/*
 * Declares a settings page with two switches, whose states are read from the settings at
 * construction and written back by save().
 */
#pragma once

#include "ZKSettings/Window/ZRSettingsPage.h"

class QCheckBox;

// Update checks and usage reports.
class ZRGeneralSettingsPage : public ZRSettingsPage
{
    Q_OBJECT

public:
    explicit ZRGeneralSettingsPage(ZRSettingsController& settings, QWidget* parent = nullptr);

    bool save() override;

private:
    QCheckBox* m_checkForUpdates;
    QCheckBox* m_analytics;
};
