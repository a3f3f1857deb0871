#pragma once

#include "AppKit/WindowController.h"

#include <functional>

// A program's main window, named "mainWindow" and titled with the application's name. Closing it
// ends the editing in it and asks the application to quit; the window closes only when the quit
// goes ahead.
class ZRMainWindowController : public WindowController
{
    Q_OBJECT

public:
    enum class Opening {
        whereTheSystemPlacesIt,
        atTopLeftOfScreen,
    };

    explicit ZRMainWindowController(Opening opening = Opening::whereTheSystemPlacesIt, QObject* parent = nullptr);

    // Answers whether the application is quitting.
    void setTerminationRequest(std::function<bool()> request) { m_terminationRequest = std::move(request); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_terminationRequest;
};
