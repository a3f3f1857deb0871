#pragma once

#include "ViewController.h"

class QTabWidget;

// The settings window's content. Only the About tab is here: the product, its version and a
// button that asks for an update check. Close and Escape close the window.
class ZRSettingsViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kAboutTab = 2;

    explicit ZRSettingsViewController(QWidget* parent = nullptr);

    // Which application shows the window (2 = the PowerPoint companion); main thread.
    static int settingsMode();
    static void setSettingsMode(int mode);

    int selectedTab() const { return m_selectedTab; }
    // Tabs that are not here leave the About tab shown.
    void setSelectedTab(int tab);

private:
    int m_selectedTab = kAboutTab;
    QTabWidget* m_tabs;
};
