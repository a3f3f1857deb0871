#pragma once

#include "AppKit/ViewController.h"
#include "ZKSettings/Window/ZRSettingsTab.h"

#include <QList>

class NotificationCenter;
class QPushButton;
class QTabWidget;
class ZRFreestandSettingsPage;
class ZRSettingsController;
class ZRSettingsPage;

// The settings window's content: the pages of the program that opens it (settingsMode()), OK
// and Cancel. OK writes what the presenter changed, each changed setting once, and closes; it
// cannot while a typed value is bad. Cancel, Escape and closing the window keep the stored
// settings.
class ZRSettingsViewController : public ViewController
{
    Q_OBJECT

public:
    static constexpr int kDashboardSettingsMode = 0;
    static constexpr int kFreestandSettingsMode = 1;
    static constexpr int kCompanionSettingsMode = 2;
    static constexpr int kAboutTab = static_cast<int>(ZRSettingsTab::about);

    ZRSettingsViewController(ZRSettingsController& settings, NotificationCenter& center, QWidget* parent = nullptr);

    // Which program shows the window: 0 the presenter's dashboard (general, Freestand,
    // connection, about), 1 its Freestand strip (Freestand, connection), 2 the PowerPoint
    // companion (general, polling, connection, about). Read when a window is made; main thread.
    static int settingsMode();
    static void setSettingsMode(int mode);

    // The code of the page shown (a ZRSettingsTab).
    int selectedTab() const;
    // Shows the page of that code; a page this window does not have leaves the page shown.
    void setSelectedTab(int tab);
    void setSelectedTab(ZRSettingsTab tab) { setSelectedTab(static_cast<int>(tab)); }

private:
    void addPage(ZRSettingsTab tab, QWidget* page);
    // Saves every page when all are valid; otherwise shows the first bad field and answers false.
    bool saveAll();
    void accept();
    void updateOkButton();

    ZRSettingsController& m_settings;
    NotificationCenter& m_center;
    QTabWidget* m_tabs;
    QPushButton* m_okButton;
    QList<ZRSettingsTab> m_tabCodes;
    QList<ZRSettingsPage*> m_pages;
    ZRFreestandSettingsPage* m_freestandPage = nullptr;
};
