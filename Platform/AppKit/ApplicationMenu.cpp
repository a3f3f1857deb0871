/*
 * Builds the menu bar with its application and help menus. Items that carry the application's name
 * start without text, and nameItems fills them in later.
 */
#include "ApplicationMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

ApplicationMenu::ApplicationMenu(const QString& appName)
    : m_appName(appName)
    , m_menuBar(std::make_unique<QMenuBar>())
{
    QMenu* appMenu = m_menuBar->addMenu(appName);
    m_aboutItem = appMenu->addAction(QString());
    appMenu->addSeparator();
    m_preferencesItem = appMenu->addAction(QCoreApplication::translate("ApplicationMenu", "Preferences…", "menu item"));
    appMenu->addSeparator();
    m_hideItem = appMenu->addAction(QString());
    m_quitItem = appMenu->addAction(QString());
    QMenu* helpMenu = m_menuBar->addMenu(QCoreApplication::translate("ApplicationMenu", "Help", "menu title"));
    m_helpItem = helpMenu->addAction(QString());
}

// Defined here because destroying the unique_ptr needs the full QMenuBar type, which the header
// only declares.
ApplicationMenu::~ApplicationMenu() = default;

void ApplicationMenu::nameItems(ItemNames names)
{
    const auto text = [names](const char* source) {
        return names == ItemNames::translated
            ? QCoreApplication::translate("ApplicationMenu", source, "menu item")
            : QString::fromUtf8(source);
    };
    // The name goes in after translation, so one entry, "About %1", serves whatever the name is.
    // The item pointers must still be valid, so the bar must still exist.
    m_aboutItem->setText(text("About %1").arg(m_appName));
    m_helpItem->setText(text("%1 Help").arg(m_appName));
    m_hideItem->setText(text("Hide %1").arg(m_appName));
    m_quitItem->setText(text("Quit %1").arg(m_appName));
}
