#include "AppKit/ViewController.h"

#include "AppKit/SheetWindow.h"

#include <QShowEvent>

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
    m_viewLoaded = true;
    viewDidLoad();
}

SheetWindow* ViewController::presentAsSheet(ViewController* controller)
{
    auto* sheet = new SheetWindow(window(), controller);
    sheet->open();
    return sheet;
}

void ViewController::showEvent(QShowEvent* event)
{
    loadViewIfNeeded();
    QWidget::showEvent(event);
    if (!event->spontaneous())
        viewDidAppear();
}

void ViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        viewDidDisappear();
}
