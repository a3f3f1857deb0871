#include "Task Pane/ZRTaskPaneWindowController.h"

#include "PowerPoint Setup/ZRPowerPointActions.h"
#include "PowerPoint Setup/ZRPowerPointMacros.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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
    // The content changed what it needs (another selection, rows shown or hidden).
    if (watched == window() && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show))
        fitToContent();
    return WindowController::eventFilter(watched, event);
}

QRect ZRTaskPaneWindowController::fittedFrame(const QRect& frame, const QSize& contentSize,
                                              const std::optional<QRect>& column, const QRect& available)
{
    const QRect area = column ? column->intersected(available) : available;
    QRect fitted = frame;
    if (column) {
        fitted.moveTopLeft(area.topLeft());
        // A pane wider than the column keeps its right edge on the column's.
        fitted.setWidth(std::max(area.width(), contentSize.width()));
        fitted.moveRight(std::min(fitted.right(), area.right()));
    }
    fitted.setHeight(std::min(contentSize.height(), area.height()));
    // Inside the area: up from its lower edge first, so the top edge wins.
    fitted.moveTop(std::max(std::min(fitted.top(), area.bottom() - fitted.height() + 1), area.top()));
    return fitted;
}

void ZRTaskPaneWindowController::setColumn(const QRect& column)
{
    m_column = column;
    fitToContent();
}

void ZRTaskPaneWindowController::fitToContent()
{
    QWidget* shown = window();
    if (!shown || !shown->isVisible() || !shown->screen() || !shown->sizeHint().isValid())
        return;
    // Frames are placed, content areas sized: the window system's frame adds to the height.
    const QRect frame = shown->frameGeometry();
    const QSize decorations = frame.size() - shown->size();
    const QRect fitted =
        fittedFrame(frame, shown->sizeHint() + decorations, m_column, shown->screen()->availableGeometry());
    if (fitted.topLeft() != frame.topLeft())
        shown->move(fitted.topLeft());
    const QSize content = fitted.size() - decorations;
    if (content != shown->size())
        shown->resize(content);
}

void ZRTaskPaneWindowController::windowDidBecomeKey()
{
    if (!m_services.runScript || (m_services.eventsSupported && m_services.eventsSupported()))
        return;
    m_services.runScript(ZRPowerPointMacros::sendCurrentSlideInfo(kActionRefreshTaskPane));
    m_services.runScript(ZRPowerPointMacros::sendSelectedSlides());
}
