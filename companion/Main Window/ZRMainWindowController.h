#pragma once

#include "AppKit/WindowController.h"

#include <functional>

// The toolbar's window. Closing it asks the application to quit; the window closes only when
// the quit goes ahead.
class ZRMainWindowController : public WindowController
{
    Q_OBJECT

public:
    explicit ZRMainWindowController(QObject* parent = nullptr);

    // Answers whether the application is quitting.
    void setTerminationRequest(std::function<bool()> request) { m_terminationRequest = std::move(request); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_terminationRequest;
};
