/*
 * Swaps the widget shown inside a container. The owning overload checks its argument and hands
 * over to the raw-pointer one, which clears out every other direct child widget.
 */
#include "AppKit/ViewEmbedding.h"

#include "AppKit/ViewController.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

void displayViewController(std::unique_ptr<QObject> viewController, QWidget* inView)
{
    auto* view = qobject_cast<QWidget*>(viewController.get());
    if (!view || !inView)
        return;
    // Released only after the checks, so an early return still deletes the controller; setParent()
    // in the other overload then gives it to inView.
    viewController.release();
    displayViewController(view, inView);
}

void displayViewController(QWidget* viewController, QWidget* inView)
{
    if (!viewController || !inView)
        return;
    QLayout* layout = inView->layout();
    if (!layout) {
        layout = new QVBoxLayout(inView);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    for (QWidget* shown : inView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (shown == viewController)
            continue;
        layout->removeWidget(shown);
        shown->hide();
        // The old child may have a handler still running, so it leaves the layout now and is
        // deleted later.
        shown->deleteLater();
    }
    if (auto* controller = qobject_cast<ViewController*>(viewController))
        controller->loadViewIfNeeded();
    viewController->setParent(inView);
    layout->addWidget(viewController);
    viewController->show();
}
