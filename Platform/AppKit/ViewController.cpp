/*
 * Gives a widget a controller's life cycle: deferred loading, appear and disappear hooks, sheets,
 * segues and child views. Both view() and the show event go through one guarded load, so a
 * subclass can rely on viewDidLoad() having been called before viewDidAppear().
 */
#include "AppKit/ViewController.h"

#include "AppKit/SheetWindow.h"
#include "AppKit/StoryboardSegue.h"

#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
}

QWidget* ViewController::view()
{
    loadViewIfNeeded();
    return this;
}

void ViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    // Set before the call, so that using view() inside viewDidLoad() does not load again.
    m_viewLoaded = true;
    viewDidLoad();
}

SheetWindow* ViewController::presentAsSheet(ViewController* controller)
{
    auto* sheet = new SheetWindow(window(), controller);
    sheet->open();
    return sheet;
}

void ViewController::connectSegue(const QString& identifier, const SegueDestinationFactory& makeDestination)
{
    m_segues.insert(identifier, makeDestination);
}

void ViewController::performSegue(const QString& identifier, QObject* sender)
{
    const SegueDestinationFactory make = m_segues.value(identifier);
    if (!make)
        return;
    std::unique_ptr<QObject> destination = make();
    if (!destination)
        return;
    // The segue carries a bare pointer; the destination is still owned here while prepare() runs.
    prepare(StoryboardSegue(identifier, this, destination.get()), sender);
    // A parent given in prepare() already owns the destination, so it is released to avoid a
    // second delete.
    if (destination->parent())
        static_cast<void>(destination.release());
}

void ViewController::prepare(const StoryboardSegue& /*segue*/, QObject* /*sender*/)
{
}

void ViewController::displayViewController(ViewController* viewController, QWidget* inView)
{
    if (!viewController || !inView)
        return;
    QLayout* layout = inView->layout();
    if (!layout) {
        layout = new QVBoxLayout(inView);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // A controller already shown here is spared, and direct children that are not view controllers
    // stay.
    for (auto* shown : inView->findChildren<ViewController*>(Qt::FindDirectChildrenOnly)) {
        if (shown != viewController)
            delete shown;
    }
    layout->addWidget(viewController->view());
    viewController->show();
}

void ViewController::showEvent(QShowEvent* event)
{
    loadViewIfNeeded();
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and do not count as appearing.
    if (!event->spontaneous())
        viewDidAppear();
}

void ViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        viewDidDisappear();
}
