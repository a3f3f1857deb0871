#pragma once

#include "AppKit/ViewController.h"

class NotificationCenter;
class QCheckBox;
class QLabel;
class ZRRemotePollController;
class ZRSettingsController;

// The clicker settings window's content: the receivers the clicker controller polls (none can
// be connected here) and the clicker-support switch. OK stores a changed switch and posts
// kNotificationClickerSettingsReset, so the receiver buttons follow it; Cancel and Escape keep it.
class ZRClickerSettingsViewController : public ViewController
{
    Q_OBJECT

public:
    ZRClickerSettingsViewController(ZRSettingsController& settings, ZRRemotePollController& remotePoll,
                                    NotificationCenter& center, QWidget* parent = nullptr);

private:
    void accept();

    ZRSettingsController& m_settings;
    NotificationCenter& m_center;
    QCheckBox* m_clickerSupport;
};
