/*
 * Builds a menu bar for an application called "Aster" and compares its titles before and after
 * naming. The items have their places from construction, but about, hide and quit stay blank until
 * nameItems() fills them in. Naming still reaches the items after the bar has been released to a
 * new owner, and it either passes through the installed Qt translators or skips them.
 */
#include "AppKit/ApplicationMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Turns separators into "-", so one list comparison covers texts, order and grouping.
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
    // Positions 0, 4 and 5 are blank because their titles need the application's name. Preferences
    // does not, so it has its title from the start.
    EXPECT_EQ(titles(menus[0]->menu()->actions()),
              (QStringList{QString(), QStringLiteral("-"), QStringLiteral("Preferences…"), QStringLiteral("-"),
                           QString(), QString()}));

    menu.nameItems(ApplicationMenu::ItemNames::translated);
    EXPECT_EQ(titles(menus[0]->menu()->actions()),
              (QStringList{QStringLiteral("About Aster"), QStringLiteral("-"), QStringLiteral("Preferences…"),
                           QStringLiteral("-"), QStringLiteral("Hide Aster"), QStringLiteral("Quit Aster")}));
    EXPECT_EQ(titles(menus[1]->menu()->actions()), QStringList{QStringLiteral("Aster Help")});
    // Separators take positions 1 and 3, which is why the accessors are matched against 0, 2, 4
    // and 5.
    EXPECT_EQ(menus[0]->menu()->actions().value(0), menu.aboutItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(2), menu.preferencesItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(4), menu.hideItem());
    EXPECT_EQ(menus[0]->menu()->actions().value(5), menu.quitItem());
    EXPECT_EQ(menus[1]->menu()->actions().value(0), menu.helpItem());
}

TEST(ApplicationMenuTests, ReleasedBarKeepsItsItems)
{
    ApplicationMenu menu(QStringLiteral("Aster"));
    // The caller owns the released bar. Declared after the menu, it is destroyed first.
    std::unique_ptr<QMenuBar> bar(menu.releaseMenuBar());
    EXPECT_EQ(menu.menuBar(), nullptr);
    ASSERT_NE(bar, nullptr);
    // This changes items that live in the released bar, so the bar must still exist at this call.
    menu.nameItems(ApplicationMenu::ItemNames::translated);
    EXPECT_EQ(bar->actions().value(0)->menu()->actions().value(0)->text(), QStringLiteral("About Aster"));
}

// Answers every text in capitals, so a test sees which texts went through translation.
class CapitalsTranslator final : public QTranslator
{
public:
    // No translation file is loaded, and the base class would report such a translator as empty.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QString::fromUtf8(source).toUpper();
    }
};

TEST(ApplicationMenuTests, ItemsNamedAsWrittenSkipTranslation)
{
    CapitalsTranslator translator;
    QCoreApplication::installTranslator(&translator);
    for (const auto names : {ApplicationMenu::ItemNames::translated, ApplicationMenu::ItemNames::asWritten}) {
        ApplicationMenu menu(QStringLiteral("Aster"));
        menu.nameItems(names);
        const bool translated = names == ApplicationMenu::ItemNames::translated;
        // Capitals in "ABOUT" but not in "Aster" show that the pattern is translated first and the
        // name inserted afterwards.
        EXPECT_EQ(menu.aboutItem()->text(), translated ? QStringLiteral("ABOUT Aster") : QStringLiteral("About Aster"));
        EXPECT_EQ(menu.hideItem()->text(), translated ? QStringLiteral("HIDE Aster") : QStringLiteral("Hide Aster"));
        EXPECT_EQ(menu.helpItem()->text(), translated ? QStringLiteral("Aster HELP") : QStringLiteral("Aster Help"));
        EXPECT_EQ(menu.quitItem()->text(), translated ? QStringLiteral("QUIT Aster") : QStringLiteral("Quit Aster"));
    }
    // It was installed for the whole application, so leaving it in place would capitalise texts in
    // later tests.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
