#pragma once

#include <QString>

#include <memory>

class QAction;
class QMenuBar;

// The application's menu bar: the application menu (about, preferences, hide, quit) and the help
// menu. Each program connects the items to its own work; the items that carry the application's
// name are named once it has launched.
class ApplicationMenu
{
public:
    explicit ApplicationMenu(const QString& appName);
    ~ApplicationMenu();
    ApplicationMenu(const ApplicationMenu&) = delete;
    ApplicationMenu& operator=(const ApplicationMenu&) = delete;

    // Whether the items that carry the application's name go through translation.
    enum class ItemNames { translated, asWritten };
    void nameItems(ItemNames names);

    // Null once a window has taken the bar.
    QMenuBar* menuBar() const { return m_menuBar.get(); }
    // The window that takes the bar owns it, and the items with it.
    QMenuBar* releaseMenuBar() { return m_menuBar.release(); }

    QAction* aboutItem() const { return m_aboutItem; }
    QAction* preferencesItem() const { return m_preferencesItem; }
    QAction* helpItem() const { return m_helpItem; }
    QAction* hideItem() const { return m_hideItem; }
    QAction* quitItem() const { return m_quitItem; }

private:
    QString m_appName;
    std::unique_ptr<QMenuBar> m_menuBar;
    QAction* m_aboutItem = nullptr;
    QAction* m_preferencesItem = nullptr;
    QAction* m_helpItem = nullptr;
    QAction* m_hideItem = nullptr;
    QAction* m_quitItem = nullptr;
};
