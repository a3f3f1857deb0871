#pragma once

#include <QList>
#include <QString>

#include <string>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

// Finding and pressing what a person sees in a program's windows.
namespace ShownWidgets {

// The shown top-level window that is named childName or holds a child of that name.
QWidget* windowWith(const QString& childName);
// The shown pop-up menu of that name.
QMenu* menu(const QString& name);
// The entries of a menu a person can choose, sub-menus opened.
QList<QAction*> entries(const QMenu& menu);
// The names of the window's shown buttons, sorted and joined by spaces.
std::string visibleButtons(const QWidget* window);
// The window's button of that name, or none.
QPushButton* button(const QWidget* window, const QString& buttonName);
// Whether the window shows the named button.
bool shows(const QWidget* window, const QString& buttonName);
// Presses a shown button once it can be pressed (a test failure when it is not shown).
void press(const QWidget* window, const QString& buttonName);

// Waits for the sign-in window, gives a name and an address and presses Work Offline.
void workOffline();

} // namespace ShownWidgets
