#include "Task Pane/ZRTaskPaneWindowController.h"

#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"

#include <QEvent>

ZRTaskPaneWindowController::ZRTaskPaneWindowController(Services services, QObject* parent)
    : WindowController(nullptr, parent)
    , m_services(std::move(services))
{
    window()->installEventFilter(this);
}

bool ZRTaskPaneWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate)
        windowDidBecomeKey();
    return WindowController::eventFilter(watched, event);
}

void ZRTaskPaneWindowController::windowDidBecomeKey()
{
    if (!m_services.runScript || (m_services.eventsSupported && m_services.eventsSupported()))
        return;
    m_services.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
    m_services.runScript(ZRPowerPointMacros::sendSelectedSlides());
}
