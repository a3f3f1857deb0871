/*
 * Tracks a modal run by a flag and a completion: runModal() sets both and shows the window, and
 * stopModal() clears them and queues the completion. The event filter on the window leads hiding
 * to the same stop.
 */
#include "ZKUI/ZRModalWindowController.h"

#include "Foundation/Dispatch.h"

#include <QEvent>
#include <QPointer>

ZRModalWindowController::ZRModalWindowController(QWidget* window, QObject* parent)
    : WindowController(window, parent)
{
    if (this->window())
        this->window()->installEventFilter(this);
}

ZRModalWindowController::~ZRModalWindowController()
{
    // The run ends with its controller; its completion belongs to an owner that is going too.
    m_completion = nullptr;
    m_runningModal = false;
}

void ZRModalWindowController::show()
{
    if (!window())
        return;
    // Set before showing, because Qt ignores a change of modality while the window is visible.
    window()->setWindowModality(Qt::ApplicationModal);
    showWindow();
}

void ZRModalWindowController::runModal(Completion completion)
{
    if (!window() || m_runningModal)
        return;
    m_runningModal = true;
    m_completion = std::move(completion);
    show();
}

void ZRModalWindowController::runModal(WindowController& controller, Completion completion)
{
    if (auto* modal = qobject_cast<ZRModalWindowController*>(&controller))
        modal->runModal(std::move(completion));
}

void ZRModalWindowController::stopModal()
{
    if (!m_runningModal)
        return;
    // Cleared first, so a second stop, such as the window hiding after stopModal(), returns early
    // and the completion is queued only once.
    m_runningModal = false;
    Completion completion = std::move(m_completion);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_completion = nullptr;
    if (!completion)
        return;
    // Run later, so that a completion may delete this controller.
    Dispatch::main().async([controller = QPointer<ZRModalWindowController>(this), completion = std::move(completion)] {
        // The pointer is null once the controller is gone, and the completion is then dropped.
        if (controller)
            completion();
    });
}

bool ZRModalWindowController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Hide)
        stopModal();
    return WindowController::eventFilter(watched, event);
}
