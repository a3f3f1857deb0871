#pragma once

#include "AppKit/WindowController.h"

#include <functional>

// A window controller whose window is shown application-modal, without a loop of its own: a modal
// run shows the window and returns at once; it stops when stopModal() is called or the window hides.
class ZRModalWindowController : public WindowController
{
    Q_OBJECT

public:
    using Completion = std::function<void()>;

    explicit ZRModalWindowController(QWidget* window = nullptr, QObject* parent = nullptr);
    ~ZRModalWindowController() override;

    // Shows the window modal, outside a modal run.
    void show();
    // Shows the window modal and returns; when the run stops, completion runs from the main queue
    // unless this controller is destroyed first. A call while a run goes on is ignored. Main thread.
    void runModal(Completion completion = {});
    // The modal run of controller when it is a modal window controller; any other is left as it is.
    static void runModal(WindowController& controller, Completion completion = {});
    void stopModal();
    bool isRunningModal() const { return m_runningModal; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_runningModal = false;
    Completion m_completion;
};
