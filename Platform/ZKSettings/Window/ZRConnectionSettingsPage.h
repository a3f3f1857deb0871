#pragma once

#include "ZKSettings/Window/ZRSettingsPage.h"

class QCheckBox;
class ZRCheckedField;

// Clicker support; with showPowerPointLink, also how the companion talks to PowerPoint's add-in.
class ZRConnectionSettingsPage : public ZRSettingsPage
{
    Q_OBJECT

public:
    static constexpr int kLowestPort = 1024;
    static constexpr int kHighestPort = 65535;

    ZRConnectionSettingsPage(ZRSettingsController& settings, bool showPowerPointLink, QWidget* parent = nullptr);

    bool save() override;

private:
    QCheckBox* m_clickerSupport;
    QCheckBox* m_useSockets = nullptr;
    ZRCheckedField* m_port = nullptr;
};
