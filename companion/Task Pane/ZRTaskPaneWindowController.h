#pragma once

#include "AppKit/WindowController.h"
#include "PowerPoint Setup/ZRPowerPointMacro.h"

#include <functional>

// The task pane's window. Each time it becomes the active window while PowerPoint reports no
// events, it asks the add-in for the current slide and the selection, so the pane follows them.
class ZRTaskPaneWindowController : public WindowController
{
    Q_OBJECT

public:
    struct Services {
        std::function<bool()> eventsSupported;
        std::function<bool(const ZRPowerPointMacro&)> runScript;
    };

    explicit ZRTaskPaneWindowController(Services services, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidBecomeKey();

    Services m_services;
};
