/*
 * Finds widgets among the application's top-level windows by object name and drives them with
 * simulated input. The lookups answer null or an empty result when nothing matches, while press()
 * and workOffline() report a test failure. The waits run the event loop, so windows and buttons
 * may appear or become enabled meanwhile.
 */
#include "support/ShownWidgets.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace ShownWidgets {

QWidget* windowWith(const QString& childName)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Only the window has to be visible; a child that is hidden still counts as a match.
        if (window->isVisible() && (window->objectName() == childName || window->findChild<QWidget*>(childName)))
            return window;
    }
    return nullptr;
}

QMenu* menu(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<QMenu*>(window); shown && shown->isVisible() && shown->objectName() == name)
            return shown;
    }
    return nullptr;
}

QList<QAction*> entries(const QMenu& menu)
{
    QList<QAction*> found;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        // A sub-menu is replaced by its own entries and is not listed itself. A hidden or disabled
        // sub-menu was skipped above with everything in it.
        if (action->menu())
            found += entries(*action->menu());
        else
            found << action;
    }
    return found;
}

std::string visibleButtons(const QWidget* window)
{
    QStringList names;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible())
            names << button->objectName();
    }
    // Sorting makes the text independent of the order in which the buttons were created.
    names.sort();
    return names.join(u' ').toStdString();
}

QPushButton* button(const QWidget* window, const QString& buttonName)
{
    return window ? window->findChild<QPushButton*>(buttonName) : nullptr;
}

bool shows(const QWidget* window, const QString& buttonName)
{
    const QPushButton* shown = button(window, buttonName);
    return shown && shown->isVisible();
}

void press(const QWidget* window, const QString& buttonName)
{
    QPushButton* pressed = button(window, buttonName);
    // A failed ASSERT leaves only this function; the caller carries on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(pressed && pressed->isVisible()) << buttonName.toStdString() << " is not shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed->isEnabled(); })) << buttonName.toStdString() << " stays disabled";
    QTest::mouseClick(pressed, Qt::LeftButton);
    // Lets events queued by the click be handled before the caller looks at the result.
    QCoreApplication::processEvents();
}

void workOffline()
{
    QWidget* signIn = nullptr;
    // The predicate stores the window it finds, so signIn is set once the wait succeeds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (signIn = windowWith(QStringLiteral("workOfflineButton"))); }));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("firstNameField")), QStringLiteral("Ada"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("lastNameField")), QStringLiteral("Byron"));
    QTest::keyClicks(signIn->findChild<QLineEdit*>(QStringLiteral("offlineEmailField")),
                     QStringLiteral("ada@example.org"));
    press(signIn, QStringLiteral("workOfflineButton"));
}

} // namespace ShownWidgets
