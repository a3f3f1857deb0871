#pragma once

#include "ZKUI/ZRModalWindowController.h"

class QComboBox;
class ZRSettingsController;

// The window in which the presenter chooses a server region (stand-in: the regions cannot be
// fetched, so it lists the built-in one). Run modally; "Continue" stores the chosen region as
// ZRSystemSettings.region and makes it the current region, Cancel (or Escape) stores nothing.
// Main thread.
class ZRSelectRegionWindowController : public ZRModalWindowController
{
    Q_OBJECT

public:
    explicit ZRSelectRegionWindowController(QObject* parent = nullptr);
    ZRSelectRegionWindowController(ZRSettingsController& settings, QObject* parent = nullptr);

private:
    void chooseRegion();

    ZRSettingsController& m_settings;
    QComboBox* m_regionPopUp;
};
