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

ApplicationMenu::~ApplicationMenu() = default;

void ApplicationMenu::nameItems()
{
    m_aboutItem->setText(QCoreApplication::translate("ApplicationMenu", "About %1", "menu item").arg(m_appName));
    m_helpItem->setText(QCoreApplication::translate("ApplicationMenu", "%1 Help", "menu item").arg(m_appName));
    m_hideItem->setText(QCoreApplication::translate("ApplicationMenu", "Hide %1", "menu item").arg(m_appName));
    m_quitItem->setText(QCoreApplication::translate("ApplicationMenu", "Quit %1", "menu item").arg(m_appName));
}
