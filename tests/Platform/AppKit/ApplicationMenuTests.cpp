#include "AppKit/ApplicationMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList titles(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* action : actions)
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

TEST(ApplicationMenuTests, NamesTheApplicationsItemsOnceLaunched)
{
    ApplicationMenu menu(QStringLiteral("Aster"));
    const QList<QAction*> menus = menu.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(titles(menus), (QStringList{QStringLiteral("Aster"), QStringLiteral("Help")}));
    EXPECT_EQ(titles(menus[0]->menu()->actions()),
              (QStringList{QString(), QStringLiteral("-"), QStringLiteral("Preferences…"), QStringLiteral("-"),
                           QString(), QString()}));

    menu.nameItems();
    EXPECT_EQ(titles(menus[0]->menu()->actions()),
              (QStringList{QStringLiteral("About Aster"), QStringLiteral("-"), QStringLiteral("Preferences…"),
                           QStringLiteral("-"), QStringLiteral("Hide Aster"), QStringLiteral("Quit Aster")}));
    EXPECT_EQ(titles(menus[1]->menu()->actions()), QStringList{QStringLiteral("Aster Help")});
    EXPECT_EQ(menus[0]->menu()->actions().value(0), menu.aboutItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(2), menu.preferencesItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(4), menu.hideItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(5), menu.quitItem());
    EXPECT_EQ(menus[1]->menu()->actions().value(0), menu.helpItem());
}

TEST(ApplicationMenuTests, ReleasedBarKeepsItsItems)
{
    ApplicationMenu menu(QStringLiteral("Aster"));
    std::unique_ptr<QMenuBar> bar(menu.releaseMenuBar());
    EXPECT_EQ(menu.menuBar(), nullptr);
    ASSERT_NE(bar, nullptr);
    menu.nameItems();
    EXPECT_EQ(bar->actions().value(0)->menu()->actions().value(0)->text(), QStringLiteral("About Aster"));
}

} // namespace
