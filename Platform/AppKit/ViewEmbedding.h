#pragma once

#include <memory>

class QObject;
class QWidget;

// Shows a child controller's view inside a view, filling it, in place of the child shown there
// before (which is deleted once control returns to the event loop). The view takes the child; a
// child that is not a widget is deleted.
void displayViewController(std::unique_ptr<QObject> viewController, QWidget* inView);
// The same for a child that already belongs to some widget (or to none).
void displayViewController(QWidget* viewController, QWidget* inView);
